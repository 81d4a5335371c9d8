// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's order and the modal gates, through whole frames of a real game.
#include "frame/frame.h"

#include <gtest/gtest.h>

#include "core/metrics.h"
#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "menu/menu.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "window/window.h"

namespace pesten {
namespace {

struct FrameTest : ::testing::Test {
  testing::TestGame t;
  Game& g = t.game;
  // A quick match started as the command line starts it, run until cards are being dealt.
  void start_table() {
    Startup s;
    s.match = MatchKind::quick;
    init(g, s);
    t.frames(2);
    ASSERT_TRUE(g.gameplay);
  }
};

TEST_F(FrameTest, StartUpWithoutASavegameOpensTheMainMenu) {
  init(g);
  t.frame();
  ASSERT_TRUE(g.window);
  ASSERT_TRUE(g.menu);
  EXPECT_EQ(g.menu->menu_id, 0);
  EXPECT_FALSE(g.gameplay);
  EXPECT_FALSE(g.gamecontrol);
}

TEST_F(FrameTest, BackspaceThatClosesTheRulesScreenDoesNothingElse) {
  start_table();
  create_help(g);
  t.key(Key::backspace);
  t.frame();
  EXPECT_FALSE(g.help);
  EXPECT_FALSE(g.menu);
  // The next press, with no overlay up, opens the in-game page.
  t.key(Key::backspace);
  t.frame();
  ASSERT_TRUE(g.menu);
  EXPECT_EQ(g.menu->in_game, 1);
  EXPECT_EQ(g.menu->menu_id, 8);
}

// The pointer's way to the in-game menu: a click on the table's menu button, at any moment of
// the deal; a click beside it, or one while the rules screen is up, opens nothing.
TEST_F(FrameTest, TheMenuButtonOpensTheInGameMenuAsBackspaceDoes) {
  start_table();
  const Rect square = menu_square(metrics(g));
  t.release(square.x2 + 2, square.y2 + 2);
  t.frame();
  EXPECT_FALSE(g.menu);
  create_help(g);
  t.release(square.x2 / 2, square.y2 / 2);
  t.frame();
  EXPECT_FALSE(g.menu) << "the rules screen lies over the table";
  g.destroy(g.help);
  t.frame();
  t.release(square.x2 / 2, square.y2 / 2);
  t.frame();
  ASSERT_TRUE(g.menu);
  EXPECT_EQ(g.menu->in_game, 1);
  EXPECT_EQ(g.menu->menu_id, 8);
}

TEST_F(FrameTest, BackspaceWhileAMenuIsOpenDoesNothing) {
  start_table();
  t.key(Key::backspace);
  t.frame();
  ASSERT_TRUE(g.menu);
  const Menu* opened = g.menu.get();
  const double time = g.menu->time;
  t.key(Key::backspace);
  t.frame();
  EXPECT_EQ(g.menu.get(), opened);
  EXPECT_FALSE(g.help);
  EXPECT_GT(g.menu->time, time);
}

TEST_F(FrameTest, TheTableStandsStillUnderAMenuOrTheRulesScreen) {
  start_table();
  for (int overlay = 0; overlay < 2; ++overlay) {
    if (overlay == 0) {
      create_menu(g);
    } else {
      create_help(g);
    }
    const std::vector<Card> cards = g.gameplay->cards;
    const double shuffle = g.gameplay->shuffle_perc;
    t.frames(30);
    EXPECT_EQ(g.gameplay->cards, cards) << overlay;
    EXPECT_EQ(g.gameplay->shuffle_perc, shuffle) << overlay;
    g.destroy(g.menu);
    g.destroy(g.help);
    t.frames(3);
    EXPECT_NE(g.gameplay->shuffle_perc, shuffle) << overlay;  // and goes on after it
  }
}

TEST_F(FrameTest, TheTableIsNotDrawnUnderAMenuButIsUnderTheRulesScreen) {
  start_table();
  const std::string seat1 = g.gameplay->player_name[0];
  ASSERT_FALSE(seat1.empty());
  auto labels = [&] {
    int n = 0;
    for (const DrawCall& c : t.draw.named("text")) n += c.text == seat1;
    return n;
  };
  t.frame();
  EXPECT_GT(labels(), 0);
  create_help(g);
  t.frame();
  EXPECT_GT(labels(), 0);  // the rules screen lies over the table
  g.destroy(g.help);
  create_menu(g);
  t.frame();
  EXPECT_EQ(labels(), 0);
}

TEST_F(FrameTest, TheScoreBoardCountsUnderAMenuAndStopsUnderTheRulesScreen) {
  start_table();
  g.gameplay->end_game = 1;
  t.frame();  // the controller scores the deal and puts up the board
  ASSERT_TRUE(g.score_board);
  double time = g.score_board->time;
  create_menu(g);
  t.frames(5);
  EXPECT_GT(g.score_board->time, time);
  g.destroy(g.menu);
  create_help(g);
  time = g.score_board->time;
  t.frames(5);
  EXPECT_EQ(g.score_board->time, time);
  EXPECT_TRUE(g.help);
}

TEST_F(FrameTest, TheMenuStandsStillWhileTheNameDialogIsOpen) {
  init(g);
  t.frames(100);
  Menu& m = *g.menu;
  m.dialog_name = g.dialog.open("#What is your name?#", "You");
  const double time = m.time;
  t.release(0, 0);
  t.frame();
  EXPECT_EQ(m.time, time);
  // Nothing but a white screen is drawn for the menu.
  const auto fills = t.draw.named("rectangle");
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.back().colour, kWhite);
}

TEST_F(FrameTest, ADestroyedKindCanBeCreatedAgainInTheSameFrame) {
  init(g);
  Menu* first = g.menu.get();
  first->menu_id = 3;
  g.destroy(g.menu);
  EXPECT_FALSE(g.menu);
  Menu& second = create_menu(g);
  // The create handler ran before the creator went on: the new menu has its defaults.
  EXPECT_EQ(second.menu_id, 0);
  t.frame();  // the first one is freed at the end of the frame, not before
  EXPECT_TRUE(g.menu);
}

}  // namespace
}  // namespace pesten
