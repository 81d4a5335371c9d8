// SPDX-License-Identifier: GPL-3.0-or-later
// The deal's frame: dealing round the table, the first stack card, taking a penalty,
// recycling the stack, the extra deck, the end of the deal and the in-game menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "frame/screens.h"
#include "help/help.h"
#include "match/gamecontrol.h"
#include "menu/menu.h"
#include "support/table_setup.h"
#include "table/hit_areas.h"
#include "table/rules.h"
#include "table/seat_layout.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

using testing::card;
using testing::cards_at;
using DealTest = testing::TableTest;

std::array<int, 7> hand_sizes(const Gameplay& t) {
  std::array<int, 7> n{};
  for (int seat = 1; seat <= 6; ++seat) n[seat] = card_count(t, hand_of(seat));
  return n;
}

bool seat1_sorted(const Gameplay& t) {
  const std::vector<int> hand = get_cards(t, hand_of(1));
  return std::is_sorted(hand.begin(), hand.end(), [&](int a, int b) {
    const Card &x = t.cards[a], &y = t.cards[b];
    return x.card_colour != y.card_colour ? x.card_colour < y.card_colour
                                          : x.card_value < y.card_value;
  });
}

TEST_F(DealTest, DealsOneCardAtATimeRoundTheTableThenTurnsAPlainCard) {
  Gameplay& t = create_gameplay(g());
  ASSERT_EQ(t.player_count, 4);
  // Put specials on top of what will be turned: a joker and a two, then a plain five.
  const int top = static_cast<int>(t.cards.size()) - 1 - 20;
  t.cards[top] = card("*B", kDeck);
  t.cards[top - 1] = card("2S", kDeck);
  t.cards[top - 2] = card("5H", kDeck);
  std::vector<int> order;
  std::array<int, 7> before = hand_sizes(t);
  for (int i = 0; i < 2000 && t.game_start; ++i) {
    tg.frame();
    const std::array<int, 7> now = hand_sizes(t);
    for (int seat = 1; seat <= 6; ++seat)
      if (now[seat] != before[seat]) order.push_back(seat);
    before = now;
    EXPECT_TRUE(seat1_sorted(t));
  }
  ASSERT_EQ(t.game_start, 0);
  std::vector<int> expected;
  for (int round = 0; round < 5; ++round)
    for (int seat = 1; seat <= 4; ++seat) expected.push_back(seat);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(names(kStack), (std::vector<std::string>{"*B", "2S", "5H"}));
  EXPECT_EQ(t.grab_cards, 0);  // the specials turned up had no effect
  EXPECT_EQ(t.game_direction, 1);
}

TEST_F(DealTest, TwoSeatsStartEitherWayAndNobodyElseIsDealt) {
  Gamecontrol& c = create_gamecontrol(g());
  c.game_players = 2;
  c.start_cards = 7;
  std::array<int, 3> starts{};
  for (int i = 0; i < 40; ++i) ++starts[create_gameplay(g()).current_player];
  EXPECT_GT(starts[1], 5);
  EXPECT_GT(starts[2], 5);
  while (table().game_start) tg.frame();
  const std::array<int, 7> n = hand_sizes(table());
  EXPECT_EQ(n[1], 7);
  EXPECT_EQ(n[2], 7);
  EXPECT_EQ(n[3] + n[4] + n[5] + n[6], 0);
}

// A tap on a two in the frame in which a penalty card has just arrived lays it; the next
// seat then takes the whole penalty that is left, card by card.
TEST_F(DealTest, PenaltyTakingServesWhicheverSeatHoldsTheTurn) {
  Gameplay& t = place(
      {cards_at(kDeck, {"3S", "4S", "5S", "6S", "9S", "10S", "KS", "QS"}), cards_at(kStack, {"2C"}),
       cards_at(hand_of(1), {"2H", "KD", "QD"}), cards_at(hand_of(2), {"9D", "10D"}),
       cards_at(hand_of(3), {"9H"}), cards_at(hand_of(4), {"9C"})},
      4, 1);
  t.grab_cards = 4;
  ASSERT_TRUE(settle());
  const Rect deck = deck_area(g());
  tg.press((deck.x1 + deck.x2) / 2, (deck.y1 + deck.y2) / 2);
  tg.frame();
  EXPECT_EQ(t.grabbing_cards, 1);
  EXPECT_EQ(t.current_player, 1);
  // Wait for the frame in which the first penalty card lands: the second is drawn in it.
  while (!(t.move_card_id != -1 && t.move_card_perc >= 100 && t.grab_cards == 3)) tg.frame();
  ASSERT_FALSE(g().audio.is_playing(SoundId::take_card_1) ||
               g().audio.is_playing(SoundId::take_card_2) ||
               g().audio.is_playing(SoundId::take_card_3));
  // The second card joins the sorted hand before the press is handled: aim at the two's
  // place in that hand, KS QS QD KD 2H.
  ASSERT_EQ(testing::name_of(t.cards[card_top(t, kDeck, false)]), "KS");
  const SeatVector v = seat_layout(800, 480, 4, 1, 5);
  tg.press(v.player_xx + 4 * v.player_cw - 31, v.player_yy);
  tg.frame();
  EXPECT_EQ(card_count(t, hand_of(1)), 3 + 2 - 1);
  EXPECT_EQ(t.grab_cards, 2 + 2);
  EXPECT_EQ(t.current_player, 2);
  EXPECT_EQ(t.grabbing_cards, 1);
  for (int i = 0; i < 500 && t.grabbing_cards; ++i) tg.frame();
  EXPECT_EQ(card_count(t, hand_of(2)), 2 + 4);
  EXPECT_EQ(t.current_player, 2);  // taking a penalty does not end the turn
  EXPECT_EQ(t.grab_cards, 0);
}

TEST_F(DealTest, EmptyDeckIsRefilledFromTheStackUnderItsTop) {
  Gameplay& t = place({cards_at(kStack, {"3D", "4D", "5D", "6D", "7D", "9D"}),
                       cards_at(hand_of(1), {"KS", "QS"}), cards_at(hand_of(2), {"KH", "QH"})},
                      2, 2);
  tg.frame();
  EXPECT_EQ(card_count(t, kDeck), 5);
  EXPECT_EQ(names(kStack), (std::vector<std::string>{"9D"}));
  EXPECT_EQ(t.shuffle_cards, 1);
  EXPECT_TRUE(g().audio.is_playing(SoundId::shuffle_deck));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t.cards[i].card_position, kDeck);
}

TEST_F(DealTest, PenaltyWithAnEmptyDeckAddsAnExtraDeck) {
  Gameplay& t = place({cards_at(kStack, {"3D", "2D"}), cards_at(hand_of(1), {"KS", "QS"}),
                       cards_at(hand_of(2), {"KH", "QH"})},
                      2, 2);
  t.grab_cards = 2;
  t.grabbing_cards = 1;
  tg.frame();
  EXPECT_EQ(t.cards.size(), 6u + 55u);
  EXPECT_EQ(card_count(t, kDeck), 55);
  EXPECT_EQ(t.message_text, "Added an extra deck of cards!");
  EXPECT_EQ(t.shuffle_cards, 1);
  for (int i = 0; i < 1000 && t.grab_cards; ++i) tg.frame();
  EXPECT_EQ(card_count(t, hand_of(2)), 4);
  EXPECT_EQ(names(kStack), (std::vector<std::string>{"3D", "2D"}));
}

TEST_F(DealTest, SingleDrawWithNothingToRecycleAddsAnExtraDeckFirst) {
  Gameplay& t = place({cards_at(kStack, {"3D"}), cards_at(hand_of(1), {"KS", "QS"}),
                       cards_at(hand_of(2), {"KH", "QH"})},
                      2, 1);
  ASSERT_TRUE(settle());
  const Rect deck = deck_area(g());
  tg.press((deck.x1 + deck.x2) / 2, (deck.y1 + deck.y2) / 2);
  tg.frame();
  EXPECT_EQ(t.message_text, "Added an extra deck of cards!");
  EXPECT_EQ(t.cards.size(), 5u + 55u);
  EXPECT_EQ(card_count(t, kDeck), 54);
  EXPECT_EQ(card_count(t, hand_of(1)), 3);
  EXPECT_EQ(t.shuffle_cards, 1);
  EXPECT_EQ(t.current_player, 2);
  ASSERT_NE(t.move_card_id, -1);
  EXPECT_EQ(t.cards[t.move_card_id].card_position, hand_of(1));
}

TEST_F(DealTest, EmptiedHandEndsTheDealAndRemovesTheSavegame) {
  tg.write_ini("[savegame]\nplayers=2\n");
  Gameplay& t = place({cards_at(kDeck, {"4S"}), cards_at(kStack, {"3H"}),
                       cards_at(hand_of(1), {"5H"}), cards_at(hand_of(2), {"KH", "QH"})},
                      2, 1);
  ASSERT_TRUE(settle());
  const Rect r = seat1_card_area(g(), 0);
  tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
  for (int i = 0; i < 100 && !t.end_game; ++i) tg.frame();
  EXPECT_EQ(t.end_game, 1);
  EXPECT_EQ(t.cheat, 1);
  EXPECT_EQ(tg.read_ini().find("[savegame]"), std::string::npos);
  const std::vector<Card> cards = t.cards;
  tg.frames(100);  // the table stands still
  EXPECT_EQ(t.cards, cards);
}

TEST_F(DealTest, MessageCountsDownOnlyInFramesPastTheWaits) {
  Gameplay& t = place({cards_at(kDeck, {"4S"}), cards_at(kStack, {"3H"}),
                       cards_at(hand_of(1), {"5H", "6H"}), cards_at(hand_of(2), {"KH", "QH"})},
                      2, 1);
  message_create(g(), "First");
  tg.frames(10);
  EXPECT_EQ(t.message_timeout, 65);
  message_create(g(), "Second");  // replaces the first, with a fresh countdown
  EXPECT_EQ(t.message_text, "Second");
  EXPECT_EQ(t.message_timeout, 75);
  g().audio.play(SoundId::take_card_2);
  tg.frames(4);
  EXPECT_EQ(t.message_timeout, 74);  // three frames waited for the sound
}

TEST_F(DealTest, BackspaceOpensTheInGamePageUnlessAnOverlayIsUp) {
  place({cards_at(kDeck, {"4S"}), cards_at(kStack, {"3H"}), cards_at(hand_of(1), {"5H"}),
         cards_at(hand_of(2), {"KH"})},
        2, 1);
  create_help(g());
  table_backspace(g());
  EXPECT_FALSE(g().menu);
  g().destroy(g().help);
  table_backspace(g());
  ASSERT_TRUE(g().menu);
  EXPECT_EQ(g().menu->in_game, 1);
  EXPECT_EQ(g().menu->menu_id, 8);
  EXPECT_EQ(g().menu->menu_goto_id, 8);
  EXPECT_EQ(g().menu->time, 100);
  Menu* open = g().menu.get();
  table_backspace(g());
  EXPECT_EQ(g().menu.get(), open);
  // While the menu is open the deal stands still.
  const Gameplay before = table();
  tg.frames(50);
  EXPECT_EQ(table().cards, before.cards);
  EXPECT_EQ(table().message_timeout, before.message_timeout);
}

}  // namespace
}  // namespace pesten
