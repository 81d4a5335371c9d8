// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

// A bare table for the pile operations: no create handler, just a card list.
struct PileTest : ::testing::Test {
  // The fixture is built anew for each test, so no cards, flight marker or generator state carry
  // over.
  testing::TestGame t;
  Gameplay& table() { return *t.game.gameplay; }
  void SetUp() override {
    t.game.gameplay = std::make_unique<Gameplay>();
    table().cards = build_deck();
  }
  // Replaces the whole list, so a card's place in the braces is its slot, the number that card_top
  // and move_card_id use.
  void place(std::initializer_list<Card> cards) {
    table().cards.assign(cards.begin(), cards.end());
  }
};

TEST_F(PileTest, FreshDeckIsInBuildingOrder) {
  const auto& c = table().cards;
  ASSERT_EQ(c.size(), 55u);
  EXPECT_EQ(c[0], create_card(kSpades, kAce, kDeck));
  EXPECT_EQ(c[12], create_card(kSpades, kKing, kDeck));
  EXPECT_EQ(c[13], create_card(kClubs, kAce, kDeck));
  EXPECT_EQ(c[51], create_card(kHearts, kKing, kDeck));
  // Four suits of 13 fill slots 0 to 51, so the jokers start at 52.
  EXPECT_EQ(c[52], create_card(kBlackJoker, kJoker, kDeck));
  EXPECT_EQ(c[53], create_card(kRedJoker, kJoker, kDeck));
  EXPECT_EQ(c[54], create_card(kBlueJoker, kJoker, kDeck));
}

TEST_F(PileTest, TopCountAndListOfPositions) {
  place({{0, 5, kDeck}, {1, 3, kStack}, {2, 4, kDeck}, {3, 9, hand_of(1)}});
  EXPECT_EQ(card_count(table(), kDeck), 2);
  EXPECT_EQ(card_top(table(), kDeck, false), 2);
  // 0 is also a real slot, so this result alone cannot tell an empty position from a card in slot
  // 0; card_count and get_cards can.
  EXPECT_EQ(card_top(table(), hand_of(2), false), 0);  // empty position
  EXPECT_TRUE(get_cards(table(), hand_of(2)).empty());
  EXPECT_EQ(get_cards(table(), kDeck), (std::vector<int>{0, 2}));
  // The stack's only card is in flight: excluding it leaves nothing.
  table().move_card_id = 1;
  EXPECT_EQ(card_top(table(), kStack, true), 0);
  table().move_card_id = 2;
  // With slot 2 in flight the deck's top falls back to slot 0, which is a real card here.
  EXPECT_EQ(card_top(table(), kDeck, true), 0);
  EXPECT_EQ(card_top(table(), kDeck, false), 2);
}

TEST_F(PileTest, SortIsStableWithinTheHandsSlotsAndFollowsTheFlight) {
  const int h = hand_of(1);
  // The order is by colour, then by value with the ace low, and the joker last. Only the hand's
  // own slots (0, 2, 3, 4 and 5) are refilled, so the deck card in slot 1 stays.
  place({{kHearts, 7, h},
         {kSpades, 4, kDeck},
         {kRedJoker, kJoker, h},
         {kSpades, 2, h},
         {kClubs, 7, h},
         {kHearts, kAce, h}});
  table().move_card_id = 3;  // 2 of spades in flight
  sort_cards(table(), h);
  const auto& c = table().cards;
  EXPECT_EQ(c[0], create_card(kSpades, 2, h));
  EXPECT_EQ(c[1], create_card(kSpades, 4, kDeck));  // not in the hand: untouched
  EXPECT_EQ(c[2], create_card(kClubs, 7, h));
  EXPECT_EQ(c[3], create_card(kHearts, kAce, h));
  EXPECT_EQ(c[4], create_card(kHearts, 7, h));
  EXPECT_EQ(c[5], create_card(kRedJoker, kJoker, h));
  // The marker names a slot, not a card, so the sort has to renumber it as the card moves from 3
  // to 0; otherwise another card would seem to be in flight.
  EXPECT_EQ(table().move_card_id, 0);
}

TEST_F(PileTest, SortKeepsEqualCardsInOrder) {
  // Two equal cards (an extra deck): tell them apart by the flight marker.
  const int h = hand_of(1);
  place({{kHearts, 5, h}, {kClubs, 5, h}, {kHearts, 5, h}});
  table().move_card_id = 0;
  sort_cards(table(), h);
  // Clubs sort before hearts, so the two fives of hearts land in slots 1 and 2; a marker of 2
  // would mean they had changed places.
  EXPECT_EQ(table().cards[0], create_card(kClubs, 5, h));
  EXPECT_EQ(table().move_card_id, 1);  // the first five of hearts stays first of the two
}

TEST_F(PileTest, ShuffleMovesOnlyTheDeckToTheFront) {
  place({{kHearts, 9, kStack},
         {kClubs, 3, kDeck},
         {kSpades, 8, hand_of(2)},
         {kDiamonds, 6, kDeck},
         {kClubs, kKing, hand_of(1)},
         {kSpades, kAce, kDeck}});
  table().move_card_id = 4;  // king of clubs in flight
  shuffle_deck(t.game);
  const auto& c = table().cards;
  std::vector<Card> front(c.begin(), c.begin() + 3);
  for (const Card& card : front) EXPECT_EQ(card.card_position, kDeck);
  std::vector<Card> expected_deck = {
      {kClubs, 3, kDeck}, {kDiamonds, 6, kDeck}, {kSpades, 1, kDeck}};
  // The generator decides the order within slots 0 to 2, so only the set of cards is compared. The
  // others follow in their old order, in slots 3 to 5.
  EXPECT_TRUE(std::is_permutation(front.begin(), front.end(), expected_deck.begin()));
  EXPECT_EQ(c[3], create_card(kHearts, 9, kStack));
  EXPECT_EQ(c[4], create_card(kSpades, 8, hand_of(2)));
  EXPECT_EQ(c[5], create_card(kClubs, kKing, hand_of(1)));
  EXPECT_EQ(table().move_card_id, 5);  // still the king of clubs
  EXPECT_EQ(table().shuffle_cards, 1);
  EXPECT_TRUE(t.audio.is_playing(SoundId::shuffle_deck));
}

TEST_F(PileTest, SeededShuffleIsPinned) {
  // Changing how the shuffle uses the generator changes every seeded deal: this shows it.
  shuffle_deck(t.game);
  const std::vector<Card> first(table().cards.begin(), table().cards.begin() + 5);
  const std::vector<Card> pinned = {{kDiamonds, 9, kDeck},
                                    {kSpades, 6, kDeck},
                                    {kClubs, 4, kDeck},
                                    {kDiamonds, 2, kDeck},
                                    {kClubs, kQueen, kDeck}};
  EXPECT_EQ(first, pinned);
}

TEST_F(PileTest, DrawnCardKeepsItsSlotAndLeadsTheHand) {
  place({{kSpades, 9, hand_of(2)}, {kClubs, 4, kDeck}, {kHearts, 2, kDeck}, {kHearts, 5, kStack}});
  // The draw takes the last deck card in the list, slot 2 and not slot 1, and changes its position
  // without moving it.
  move_card(t.game, hand_of(2));
  EXPECT_EQ(table().cards[2], create_card(kHearts, 2, hand_of(2)));
  EXPECT_EQ(table().move_card_id, 2);
  EXPECT_EQ(table().move_card_op, kDeck);
  EXPECT_EQ(table().cards.size(), 4u);
}

TEST_F(PileTest, DrawIntoSeatOneSortsTheHandFirst) {
  const int h = hand_of(1);
  place({{kHearts, 9, h}, {kClubs, 4, h}, {kDiamonds, 2, kDeck}});
  // The hand is sorted before the drawn card joins it, so that card stays in slot 2, where the
  // marker can point to it.
  move_card(t.game, h);
  EXPECT_EQ(table().cards[0], create_card(kClubs, 4, h));
  EXPECT_EQ(table().cards[1], create_card(kHearts, 9, h));
  EXPECT_EQ(table().cards[2], create_card(kDiamonds, 2, h));
}

TEST_F(PileTest, LaidCardGoesLastAndClearsTheChosenSuit) {
  place({{kClubs, kJack, hand_of(3)}, {kHearts, 5, kDeck}, {kSpades, 7, kStack}});
  table().force_colour = kDiamonds;
  // The card leaves slot 0 for the end of the list, which makes it the stack's top. The cards
  // behind it move down one slot, so slot numbers taken before the call no longer hold.
  stack_card(t.game, 0);
  const auto& c = table().cards;
  EXPECT_EQ(c[0], create_card(kHearts, 5, kDeck));
  EXPECT_EQ(c[1], create_card(kSpades, 7, kStack));
  EXPECT_EQ(c[2], create_card(kClubs, kJack, kStack));
  EXPECT_EQ(table().move_card_id, 2);
  // This is the position the card left, as with a draw, where it is kDeck.
  EXPECT_EQ(table().move_card_op, hand_of(3));
  EXPECT_EQ(table().move_card_perc, 0);
  EXPECT_EQ(table().force_colour, -1);
}

}  // namespace
}  // namespace pesten
