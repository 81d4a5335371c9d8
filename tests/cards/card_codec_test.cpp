// SPDX-License-Identifier: GPL-3.0-or-later
// The one numbering of the cards, and the two that follow it: the atlas's face cells and the
// savegame's card numbers.
#include <gtest/gtest.h>

#include "cards/card.h"
#include "table/savegame.h"
#include "window/card_atlas.h"

namespace pesten {
namespace {

TEST(CardCodec, EveryCardOfThreeDecksRoundTripsThroughEachNumbering) {
  struct Case {
    int decks, position;
  };
  // One deck lies in kDeck, then three in seat 4's hand: an index or a number holds no position,
  // so the way back to a card has to be given it.
  for (const Case c : {Case{1, kDeck}, Case{3, hand_of(4)}}) {
    std::vector<Card> cards;
    for (int d = 0; d < c.decks; ++d)
      for (Card card : build_deck()) {
        card.card_position = c.position;
        cards.push_back(card);
      }
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(c.decks * kCardsPerDeck));
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
      const Card& card = cards[slot];
      // Copies of a card share one index: with three decks, slot 120 gives 120 % 55 = 10, as slots
      // 10 and 65 do.
      const int index = static_cast<int>(slot) % kCardsPerDeck;
      SCOPED_TRACE(index);
      EXPECT_EQ(deck_index(card), index);
      EXPECT_EQ(deck_card(index, c.position), card);
      EXPECT_EQ(atlas_face_cell(card), index);
      const int number = card_to_number(card);
      // The savegame's numbers skip one value at the jokers: cards before them keep their index,
      // and from the first joker on the number is the index plus one.
      EXPECT_EQ(number, index < kFirstJokerIndex ? index : index + 1);
      EXPECT_EQ(number_to_card(number, c.position), card);
    }
  }
}

TEST(CardCodec, RecordsThatNoDeckHoldsHaveNoIndex) {
  const Card none[] = {{kSpades, 0, kDeck},
                       {kHearts, kJoker, kDeck},
                       {kSpades, kJoker, kDeck},
                       {kBlackJoker, kKing, kDeck},
                       {kHearts + 1, kAce, kDeck},
                       {kBlackJoker - 1, kJoker, kDeck},
                       {kBlueJoker + 1, kJoker, kDeck},
                       {kNoFace, kAce, kDeck}};
  for (const Card& c : none) {
    SCOPED_TRACE(::testing::Message() << c.card_colour << "/" << c.card_value);
    EXPECT_EQ(deck_index(c), -1);
    // Cell 0 is also the face of index 0, so this fallback does not mark a bad record as
    // deck_index's -1 does.
    EXPECT_EQ(atlas_face_cell(c), 0);
  }
}

}  // namespace
}  // namespace pesten
