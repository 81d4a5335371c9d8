// SPDX-License-Identifier: GPL-3.0-or-later
// A card record: three whole numbers, copied by value.
#pragma once

#include <vector>

namespace pesten {

// Positions of a card on the table.
inline constexpr int kDeck = 0;
inline constexpr int kStack = 1;
// Seat n's hand is position n + 1.
constexpr int hand_of(int seat) {
  return seat + 1;
}

// Suit codes; jokers have their own colour codes.
inline constexpr int kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
inline constexpr int kBlackJoker = 10, kRedJoker = 11, kBlueJoker = 12;
inline constexpr int kNoFace = -1;  // a back with no face (drawing only)

inline constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13, kJoker = 14;

struct Card {
  int card_colour = 0;
  int card_value = 1;
  int card_position = kDeck;
  bool operator==(const Card&) const = default;
};

inline Card create_card(int colour, int value, int position) {
  return Card{colour, value, position};
}

// A card's index, its place in a deck's building order: spades ace to king are 0..12, then
// clubs, diamonds and hearts, then the black, red and blue joker 52..54. The one numbering of
// the cards: the atlas's face cells and the savegame's numbers follow it.
inline constexpr int kCardsPerDeck = 55;
inline constexpr int kFirstJokerIndex = 52;
// -1 for a record that no deck holds.
int deck_index(const Card& c);
// The card of index 0..54, at `position`.
Card deck_card(int index, int position);

// The 55 cards of one deck in building order, all in the deck.
std::vector<Card> build_deck();

}  // namespace pesten
