// The "settings" section of game.ini: background, card back, the player's name, sound on or
// off and the house rules.
#pragma once

#include "table/house_rules.h"

namespace pesten {

class Game;

// The section's keys, in the order of their table in settings.cpp.
enum class Setting { background, deck, name, sound };

// Writes one key from the window's fields.
void save_setting(Game& g, Setting s);
// Writes one house rule from the window's rules for the next deal.
void save_house_rule(Game& g, const RuleKey& k);
// Reads every key into a new window's fields, in the table's order.
void load_settings(Game& g);

}  // namespace pesten
