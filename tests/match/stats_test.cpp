// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics: what a won, lost or abandoned deal and match count, that they outlast the
// run, and that a damaged section costs neither the settings nor the savegame.
#include "match/stats.h"

#include <gtest/gtest.h>

#include "frame/frame.h"
#include "match/score_board.h"
#include "match/start_match.h"
#include "menu/menu.h"
#include "menu/menu_layout.h"
#include "support/match_setup.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "window/window.h"

namespace pesten {
namespace {

class StatsTest : public ::testing::Test {
 protected:
  void SetUp() override { create_window(g); }

  // As the menu starts a match: it closes.
  void start(MatchKind kind, int players = 4, int rounds = 1) {
    g.destroy(g.menu);
    start_match(g, kind, players, rounds);
    tg.frame();
    ASSERT_TRUE(g.gameplay);
  }

  // Ends the deal with these hands' points (0 empties the hand) and shows the board.
  void play_out(const std::vector<int>& points) { testing::play_out(tg, points); }

  void dismiss_at(double x, double y) {
    for (int i = 0; i < 200; ++i) tg.frame();
    tg.release(x, y);
    tg.frame();
    tg.frame();
  }

  void end_game_from_menu() { testing::end_game_from_menu(tg); }

  testing::TestGame tg;
  Game& g = tg.game;
};

TEST_F(StatsTest, WonAndLostDealsCountWithTheirPointsAndStreak) {
  start(MatchKind::custom, 2, 3);
  play_out({0, 30});  // won
  EXPECT_EQ(stats(g).deals_played, 1);
  EXPECT_EQ(stats(g).deals_won, 1);
  EXPECT_EQ(stats(g).best_points, 0);
  dismiss_at(400, 240);
  play_out({0, 12});  // won again
  EXPECT_EQ(stats(g).streak, 2);
  dismiss_at(400, 240);
  play_out({25, 0});  // lost: the streak ends, the best stays
  const Stats& s = stats(g);
  EXPECT_EQ(s.deals_played, 3);
  EXPECT_EQ(s.deals_won, 2);
  EXPECT_EQ(s.streak, 0);
  EXPECT_EQ(s.best_streak, 2);
  EXPECT_EQ(s.best_points, 0);
  EXPECT_EQ(s.total_points, 25);
  // The match ends with its third deal: seat 1 has 25 against 42, so it is won.
  EXPECT_EQ(s.matches_played, (std::array<int, 3>{0, 1, 0}));
  EXPECT_EQ(s.matches_won, (std::array<int, 3>{0, 1, 0}));
}

TEST_F(StatsTest, ALostEliminationAndAQuickGameCountByKind) {
  start(MatchKind::elimination);
  play_out({40, 0, 10, 20});  // seat 1 has most points and drops out: over and lost
  dismiss_at(400, 240);
  start(MatchKind::quick);
  play_out({0, 10, 10, 10});
  const Stats& s = stats(g);
  EXPECT_EQ(s.matches_played, (std::array<int, 3>{1, 0, 1}));
  EXPECT_EQ(s.matches_won, (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(s.best_points, 0);
  EXPECT_EQ(s.total_points, 40);
}

TEST_F(StatsTest, EndingAMatchCountsItsDealAndItselfAsLost) {
  start(MatchKind::quick);
  play_out({0, 10, 10, 10});
  dismiss_at(400, 240);
  start(MatchKind::elimination);
  end_game_from_menu();  // mid-deal
  Stats s = stats(g);
  EXPECT_EQ(s.deals_played, 2);
  EXPECT_EQ(s.deals_won, 1);
  EXPECT_EQ(s.streak, 0);
  EXPECT_EQ(s.best_streak, 1);
  EXPECT_EQ(s.total_points, 0);
  EXPECT_EQ(s.matches_played, (std::array<int, 3>{1, 0, 1}));
  EXPECT_EQ(s.matches_won, (std::array<int, 3>{1, 0, 0}));

  // Between two deals the deal is counted already; only the match is left.
  start(MatchKind::custom, 3, 2);
  play_out({0, 5, 5});
  end_game_from_menu();
  s = stats(g);
  EXPECT_EQ(s.deals_played, 3);
  EXPECT_EQ(s.deals_won, 2);
  EXPECT_EQ(s.matches_played, (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(s.matches_won, (std::array<int, 3>{1, 0, 0}));
}

TEST_F(StatsTest, TheyOutlastTheRunAndTheResetClearsThem) {
  start(MatchKind::quick);
  play_out({14, 0, 10, 10});
  const Stats before = stats(g);
  testing::TestGame fresh;
  fresh.write_ini(tg.read_ini());
  init(fresh.game);
  EXPECT_EQ(stats(fresh.game), before);
  EXPECT_EQ(stats(fresh.game).best_points, 14);
  reset_stats(fresh.game);
  testing::TestGame again;
  again.write_ini(fresh.read_ini());
  init(again.game);
  EXPECT_EQ(stats(again.game), Stats{});
}

TEST(StatsFile, ADamagedSectionIsSetAsideAndTheRestKept) {
  // Each a value the game never writes, or counts that contradict each other.
  for (const char* bad : {"deals_played=abc", "deals_played=2.5", "deals_played=-1",
                          "deals_won=3\ndeals_played=2", "streak=2\nbest_streak=1"}) {
    testing::TestGame tg;
    tg.write_ini(std::string("[settings]\nname=\"Ann\"\n[stats]\n") + bad + "\n");
    init(tg.game);
    EXPECT_EQ(stats(tg.game), Stats{}) << bad;
    EXPECT_EQ(tg.game.window->player_name, "Ann") << bad;
    const std::string ini = tg.read_ini();
    EXPECT_NE(ini.find("[stats_damaged]"), std::string::npos) << bad;
    EXPECT_EQ(ini.find("[stats]"), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace pesten
