// SPDX-License-Identifier: GPL-3.0-or-later
// What one event changes in game.ini is one commit: a deal's end saves the savegame's new
// state and the counts together, and ending a match from the menu counts it and removes its
// savegame together. A kill between two commits of one event would leave the file counted
// and not saved, or saved and not counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ini_store.h"
#include "match/score_board.h"
#include "match/start_match.h"
#include "match/stats.h"
#include "menu/menu.h"
#include "menu/menu_layout.h"
#include "support/match_setup.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "window/window.h"

namespace pesten {
namespace {

class OneCommit : public ::testing::Test {
 protected:
  void SetUp() override { create_window(g); }

  // A deal under way, with its savegame on disk.
  void start(MatchKind kind, int players = 4, int rounds = 1) {
    g.destroy(g.menu);
    start_match(g, kind, players, rounds);
    for (int i = 0; i < 2000 && !file().section_exists("savegame"); ++i) tg.frame();
    ASSERT_TRUE(file().section_exists("savegame"));
  }

  // The hands worth these points; the table ends the deal in the next frame.
  void set_up_end(const std::vector<int>& points) {
    testing::end_deal(g, points);
    Gameplay& t = *g.gameplay;
    t.end_game = 0;
    t.move_card_id = t.move_card_op = -1;
    t.move_card_perc = 0;
  }

  IniStore file() const {
    IniStore s(tg.dir.file("game.ini"));
    s.open();
    return s;
  }
  double stat(const char* key) const { return file().read_real("stats", key, 0); }

  void end_game_from_menu() { testing::end_game_from_menu(tg); }

  testing::TestGame tg;
  Game& g = tg.game;
};

TEST_F(OneCommit, ADealsEndSavesTheMatchAndItsCountsTogether) {
  struct Case {
    MatchKind kind;
    int players, rounds;
    std::vector<int> points;
    bool match_goes_on;
    const char* played;  // the match kind's key
    int won;             // matches won
  };
  const Case cases[] = {
      {MatchKind::quick, 4, 1, {0, 10, 10, 10}, false, "quick_played", 1},
      {MatchKind::custom, 3, 2, {0, 5, 5}, true, "custom_played", 0},
      {MatchKind::elimination, 4, 3, {40, 0, 10, 20}, false, "elimination_played", 0},
      {MatchKind::elimination, 4, 3, {0, 40, 10, 20}, true, "elimination_played", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.played);
    tg.write_ini("");
    create_window(g);
    start(c.kind, c.players, c.rounds);
    set_up_end(c.points);
    const int commits = g.ini.commits();
    tg.frame();
    ASSERT_TRUE(g.gameplay->end_game);
    EXPECT_EQ(g.ini.commits(), commits + 1);
    // That one commit holds the whole event.
    EXPECT_EQ(file().section_exists("savegame"), c.match_goes_on);
    EXPECT_EQ(file().read_real("savegame", "between_deals", 0), c.match_goes_on ? 1 : 0);
    EXPECT_EQ(stat("deals_played"), 1);
    EXPECT_EQ(stat(c.played), c.match_goes_on ? 0 : 1);
    EXPECT_EQ(stat("quick_won") + stat("custom_won") + stat("elimination_won"), c.won);
    // The board writes nothing more.
    for (int i = 0; i < 2000 && !g.score_board; ++i) tg.frame();
    ASSERT_TRUE(g.score_board);
    EXPECT_EQ(g.ini.commits(), commits + 1);
    EXPECT_EQ(stats(g).deals_played, 1);
    g.destroy_match_objects();
  }
}

TEST_F(OneCommit, ADealsEndThatCannotBeSavedLeavesTheFileAsItWas) {
  start(MatchKind::custom, 3, 2);
  const std::string before = tg.read_ini();
  set_up_end({0, 5, 5});
  // Something in the way of the temporary file fails the commit.
  const std::string tmp = tg.dir.file("game.ini.tmp");
  std::filesystem::create_directory(tmp);
  std::ofstream(tmp + "/block") << "x";
  tg.frame();
  ASSERT_TRUE(g.gameplay->end_game);
  EXPECT_EQ(tg.read_ini(), before);  // neither the savegame's end nor the count
}

TEST_F(OneCommit, EndingAMatchIsOneCommitMidDealAndBetweenDeals) {
  for (const bool between : {false, true}) {
    SCOPED_TRACE(between ? "between deals" : "mid-deal");
    tg.write_ini("");
    create_window(g);
    start(MatchKind::custom, 3, 2);
    if (between) {
      set_up_end({0, 5, 5});
      for (int i = 0; i < 2000 && !g.score_board; ++i) tg.frame();
      ASSERT_TRUE(g.score_board);
    }
    const int commits = g.ini.commits();
    end_game_from_menu();
    EXPECT_EQ(g.ini.commits(), commits + 1);
    EXPECT_FALSE(file().section_exists("savegame"));
    EXPECT_EQ(stat("deals_played"), 1);
    EXPECT_EQ(stat("deals_won"), between ? 1 : 0);
    EXPECT_EQ(stat("custom_played"), 1);
    EXPECT_EQ(stat("custom_won"), 0);
    g.destroy(g.menu);
  }
}

}  // namespace
}  // namespace pesten
