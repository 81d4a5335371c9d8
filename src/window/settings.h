// The "settings" section of game.ini: background, card back and the player's name.
#pragma once

namespace pesten {

class Game;

void save_background(Game& g);
void save_deck(Game& g);
void save_name(Game& g);
void load_background(Game& g);
void load_deck(Game& g);
void load_name(Game& g);

}  // namespace pesten
