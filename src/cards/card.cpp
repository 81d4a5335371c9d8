// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card.h"

namespace pesten {
namespace {

// Converts between a card record and its index in building order by arithmetic alone. The two
// conversions must stay inverse, so a change to one needs the matching change in the other.
constexpr int kValuesPerSuit = kKing - kAce + 1;

}  // namespace

int deck_index(const Card& c) {
  const int s = c.card_colour, v = c.card_value;
  if (s >= kSpades && s <= kHearts && v >= kAce && v <= kKing)
    return s * kValuesPerSuit + (v - kAce);
  if (s >= kBlackJoker && s <= kBlueJoker && v == kJoker)
    return kFirstJokerIndex + (s - kBlackJoker);
  return -1;
}

Card deck_card(int index, int position) {
  if (index >= kFirstJokerIndex)
    return create_card(kBlackJoker + (index - kFirstJokerIndex), kJoker, position);
  // Index 14 gives 14 / 13 = 1, clubs, and 14 % 13 + 1 = 2.
  return create_card(index / kValuesPerSuit, index % kValuesPerSuit + kAce, position);
}

std::vector<Card> build_deck() {
  std::vector<Card> deck;
  deck.reserve(kCardsPerDeck);
  for (int k = 0; k < kCardsPerDeck; ++k) deck.push_back(deck_card(k, kDeck));
  return deck;
}

}  // namespace pesten
