// SPDX-License-Identifier: GPL-3.0-or-later
// The pile operations on the table's own card list, and the card movements that play their
// sounds: a shuffle, a draw from the deck, a card laid on the stack.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cards/pile.h"
#include "table/gameplay.h"

namespace pesten {

class Game;

inline int card_count(const Gameplay& t, int position) {
  return card_count(t.cards, position);
}
inline int card_top(const Gameplay& t, int position, bool exclude_moving) {
  return card_top(t.cards, position, t.move_card_id, exclude_moving);
}
inline std::vector<int> get_cards(const Gameplay& t, int position) {
  return get_cards(t.cards, position);
}
inline void sort_cards(Gameplay& t, int position) {
  sort_cards(t.cards, position, t.move_card_id);
}

// Shuffles the deck to the front of the list; plays the shuffle sound and starts the shuffle
// animation. The card in flight keeps flying: move_card_id follows it to its new slot.
void shuffle_deck(Game& g);
// The deal's first shuffle: seeded by `deal` when given, else by a new deal number. Returns the
// number, which alone decides the order of the deck and so every seat's start cards.
std::uint64_t shuffle_new_deal(Game& g, std::optional<std::uint64_t> deal);
// Draws the deck's top card into `position`.
void move_card(Game& g, int position);
// Lays the card in `slot` on top of the stack.
void stack_card(Game& g, int slot);

}  // namespace pesten
