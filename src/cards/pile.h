// Pile operations on the table's card list. The list holds every card of the deal; a card's
// pile is its position, and a pile's top is its last card in list order.
#pragma once

#include <vector>

#include "cards/card.h"

namespace pesten {

class Game;
struct Gameplay;

int card_count(const Gameplay& t, int position);
// The list slot of the position's top card, skipping the card in flight when asked; 0 when
// the position holds no card.
int card_top(const Gameplay& t, int position, bool exclude_moving);
std::vector<int> get_cards(const Gameplay& t, int position);
// Stable sort by suit, then value, within the slots the position already holds.
void sort_cards(Gameplay& t, int position);
// Shuffles the deck to the front of the list; plays the shuffle sound and starts the shuffle
// animation. The card in flight keeps flying: move_card_id follows it to its new slot.
void shuffle_deck(Game& g);
// Draws the deck's top card into `position`.
void move_card(Game& g, int position);
// Lays the card in `slot` on top of the stack.
void stack_card(Game& g, int slot);

}  // namespace pesten
