// SPDX-License-Identifier: GPL-3.0-or-later
// Pile operations on a deal's card list. The list holds every card of the deal; a card's pile
// is its position, and a pile's top is its last card in list order. The card in flight is
// named by its slot in the list (-1 when none flies).
#pragma once

#include <vector>

#include "cards/card.h"

namespace pesten {

int card_count(const std::vector<Card>& cards, int position);
// The list slot of the position's top card, skipping the card in flight when asked; 0 when
// the position holds no card.
int card_top(const std::vector<Card>& cards, int position, int moving_slot, bool exclude_moving);
std::vector<int> get_cards(const std::vector<Card>& cards, int position);
// Stable sort by suit, then value, within the slots the position already holds. The card in
// flight keeps flying: `moving_slot` follows it to its new slot.
void sort_cards(std::vector<Card>& cards, int position, int& moving_slot);

}  // namespace pesten
