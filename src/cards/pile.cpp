// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/pile.h"

#include <algorithm>

namespace pesten {

// Reads and reorders piles inside one flat card list, where a slot is an index into that list.
// Counting and finding scan the whole list; sorting takes a pile's slots from get_cards and
// rewrites only those, so other piles keep their places.
int card_count(const std::vector<Card>& cards, int position) {
  return static_cast<int>(std::count_if(
      cards.begin(), cards.end(), [&](const Card& c) { return c.card_position == position; }));
}

int card_top(const std::vector<Card>& cards, int position, int moving_slot, bool exclude_moving) {
  int top = 0;
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    if (cards[i].card_position != position) continue;
    if (exclude_moving && i == moving_slot) continue;
    top = i;
  }
  return top;
}

std::vector<int> get_cards(const std::vector<Card>& cards, int position) {
  std::vector<int> slots;
  for (int i = 0; i < static_cast<int>(cards.size()); ++i)
    if (cards[i].card_position == position) slots.push_back(i);
  return slots;
}

void sort_cards(std::vector<Card>& cards, int position, int& moving_slot) {
  const std::vector<int> slots = get_cards(cards, position);
  std::vector<int> order(slots.size());  // indexes into `slots`, sorted by card
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Card& x = cards[slots[a]];
    const Card& y = cards[slots[b]];
    if (x.card_colour != y.card_colour) return x.card_colour < y.card_colour;
    return x.card_value < y.card_value;
  });
  // Cards are copied out first, since writing straight into the slots would overwrite some still
  // to be read.
  std::vector<Card> sorted;
  sorted.reserve(order.size());
  int moving_to = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.push_back(cards[slots[order[i]]]);
    // With slots {2, 5, 7} and order {2, 0, 1}, the card flying from slot 7 lands in slot 2.
    if (slots[order[i]] == moving_slot) moving_to = slots[i];
  }
  for (std::size_t i = 0; i < slots.size(); ++i) cards[slots[i]] = sorted[i];
  if (moving_to != -1) moving_slot = moving_to;
}

}  // namespace pesten
