// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "run/autoplay.h"
#include "support/table_setup.h"
#include "table/last_card.h"
#include "table/table_pile.h"
#include "values/levels.h"

namespace pesten {
namespace {

using testing::cards_at;

// Seat 1 played at a computer level through the autoplayer, at a table of four under
// rule_last_card. Nobody else can follow a heart, so every other seat draws.
struct Seat1Level : testing::TableTest {
  Gameplay& deal(const char* lay, const char* keep, int deck_cards = 6) {
    static const char* const kDeckCards[] = {"4D", "6D",  "9D", "10D", "3D", "4C",
                                             "6C", "10C", "QC", "3C",  "4S", "3S"};
    std::vector<Card> deck;
    for (int i = 0; i < deck_cards; ++i) deck.push_back(testing::card(kDeckCards[i], kDeck));
    Gameplay& t =
        place({deck, cards_at(kStack, {"3H"}), cards_at(hand_of(1), {lay, keep}),
               cards_at(hand_of(2), {"KS", "KC", "QS"}), cards_at(hand_of(3), {"KD", "QD", "10S"}),
               cards_at(hand_of(4), {"9S", "8S", "6S"})},
              4, 1);
    t.player_name = {"You", "Mary", "Tim", "Alan", "", ""};
    t.rules.rule_last_card = 1;
    return t;
  }
  // Presses as `level` would until seat 1's turn has passed on.
  void play_turn(int level) {
    AutoplayState s;
    s.seat1_level = level;
    for (int i = 0; i < 2000 && table().current_player == 1; ++i) {
      autoplay(g(), s, g().input);
      tg.frame();
    }
  }
};

TEST_F(Seat1Level, CallsAsTheLevelsComputerSeatsDo) {
  struct Case {
    int level;
    int least, most;  // forgotten calls of the deals below
  };
  static const char* const kLays[] = {"4H", "5H", "6H", "9H", "10H", "QH"};
  for (Case c : {Case{kEasyLevel, 5, 33}, Case{kNormalLevel, 0, 0}, Case{kHardLevel, 0, 0}}) {
    int deals = 0, forgot = 0;
    for (const char* lay : kLays) {
      for (int deck = 2; deck <= 12; ++deck, ++deals) {
        Gameplay& t = deal(lay, "9C", deck);
        ASSERT_TRUE(settle());
        play_turn(c.level);
        ASSERT_EQ(card_count(t, hand_of(1)), 1) << c.level << " " << lay;
        if (t.forgot_seat == 1) {
          ++forgot;
          continue;
        }
        EXPECT_EQ(t.message_text, "You: Last card!") << c.level << " " << lay;
        // Called: nothing is owed once the turn comes back.
        ASSERT_TRUE(settle()) << c.level << " " << lay;
        EXPECT_EQ(card_count(t, hand_of(1)), 1) << c.level << " " << lay;
        EXPECT_EQ(t.owed_cards, 0) << c.level << " " << lay;
      }
    }
    EXPECT_GE(forgot, c.least) << c.level << " of " << deals;
    EXPECT_LE(forgot, c.most) << c.level << " of " << deals;
  }
}

TEST_F(Seat1Level, NoCallWhenTheLevelDraws) {
  // Neither card follows the three of hearts: the level draws, and a call would be false.
  for (int level : {kEasyLevel, kNormalLevel, kHardLevel}) {
    Gameplay& t = deal("9C", "5S");
    ASSERT_TRUE(settle());
    play_turn(level);
    ASSERT_TRUE(settle()) << level;
    EXPECT_EQ(card_count(t, hand_of(1)), 3) << level;
    EXPECT_EQ(t.owed_cards, 0) << level;
  }
}

}  // namespace
}  // namespace pesten
