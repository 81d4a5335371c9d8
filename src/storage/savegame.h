// The "savegame" section of game.ini: the deal in progress with the match around it.
#pragma once

#include "cards/card.h"

namespace pesten {

class Game;

bool savegame_exists(Game& g);
void save_gameplay(Game& g);
// Reads the saved deal into the existing gamecontrol and gameplay. A savegame that the game
// did not write is moved aside (section "savegame_damaged") and false is returned.
bool load_gameplay(Game& g);
void delete_gameplay(Game& g);
Card number_to_card(int number, int position);
int card_to_number(const Card& c);

}  // namespace pesten
