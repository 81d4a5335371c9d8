// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "match/gamecontrol.h"
#include "run/autoplay.h"
#include "support/menu_game.h"

namespace pesten {
namespace {

using testing::MenuGame;

TEST(AutoplayMenu, WalksThePagesToTheMatchAsked) {
  struct Case {
    MatchKind kind;
    int players, rounds, start_page;
    int mode, seats, deals, cards;
  };
  // The expected values show what each kind takes from the request: quick ends with one deal of 5
  // cards, elimination gets 3 deals although one round is asked, and custom keeps its own players
  // and rounds, with 7 cards each for two players and 5 for five. The last case starts on page 7,
  // so the walk must also work from a page other than 0.
  for (Case c : {Case{MatchKind::quick, 4, 1, 0, kStandard, 4, 1, 5},
                 Case{MatchKind::elimination, 4, 1, 0, kElimination, 4, 3, 5},
                 Case{MatchKind::custom, 2, 3, 0, kStandard, 2, 3, 7},
                 Case{MatchKind::custom, 5, 2, 0, kStandard, 5, 2, 5},
                 Case{MatchKind::quick, 4, 1, 7, kStandard, 4, 1, 5}}) {
    for (auto [w, h] : {std::pair{800, 480}, std::pair{320, 480}}) {
      MenuGame t(w, h);
      Menu& m = create_menu(t.game);
      m.menu_id = m.menu_goto_id = c.start_page;
      AutoplayState s;
      s.match = c.kind;
      s.players = c.players;
      s.rounds = c.rounds;
      int frames = 0, presses = 0;
      // Each pass fills the input first and then lets the frame use it, so a press is counted
      // before that frame can remove the menu. The 2000-frame limit turns a walk that gets stuck
      // into a failed assertion instead of an endless loop.
      while (t.game.menu && frames < 2000) {
        autoplay(t.game, s, t.game.input);
        presses += t.game.input.pressed;
        t.frame();
        ++frames;
      }
      ASSERT_FALSE(t.game.menu) << "the menu was never left";
      ASSERT_TRUE(t.game.gamecontrol);
      const Gamecontrol& g = *t.game.gamecontrol;
      EXPECT_EQ(g.game_mode, c.mode);
      EXPECT_EQ(g.game_players, c.seats);
      EXPECT_EQ(g.game_round_total, c.deals);
      EXPECT_EQ(g.start_cards, c.cards);
      EXPECT_TRUE(t.game.gameplay);  // the controller dealt at once
      // Every press was released over a settled page, so none was wasted.
      EXPECT_EQ(t.clicks(), presses);
    }
  }
}

}  // namespace
}  // namespace pesten
