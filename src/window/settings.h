// The "settings" section of game.ini: background, card back and the player's name.
#pragma once

namespace pesten {

class Game;

// The section's keys, in the order of their table in settings.cpp.
enum class Setting { background, deck, name };

// Writes one key from the window's fields.
void save_setting(Game& g, Setting s);
// Reads every key into a new window's fields, in the table's order.
void load_settings(Game& g);

}  // namespace pesten
