// SPDX-License-Identifier: GPL-3.0-or-later
// --perf: its figures, and what the real program reports of a table that stands still.
#include "run/perf_report.h"

#include <gtest/gtest.h>

#include <fstream>

#include "frame/frame.h"
#include "support/game_binary.h"
#include "support/still_table.h"
#include "support/test_game.h"

namespace pesten::testing {
namespace {

// By nearest rank a percentile is always one of the samples: of n values, p99 is the one at rank
// 0.99 n rounded up, so 100 values give 99 and a single value is its own p50, p99 and max.
TEST(PerfReport, PercentilesByNearestRank) {
  std::vector<float> hundred;
  // Fed from 100 down to 1, so the figures only come out right if spread_of ranks by value, not by
  // position.
  for (int i = 100; i >= 1; --i) hundred.push_back(static_cast<float>(i));
  const Spread s = spread_of(hundred);
  EXPECT_EQ(s.p50, 50);
  EXPECT_EQ(s.p99, 99);
  EXPECT_EQ(s.max, 100);
  const Spread one = spread_of({2.5f});
  EXPECT_EQ(one.p50, 2.5);
  EXPECT_EQ(one.p99, 2.5);
  const Spread none = spread_of({});
  EXPECT_EQ(none.max, 0);
}

class PerfRun : public ::testing::Test {
 protected:
  nlohmann::json run(long frames, const std::vector<std::string>& replay = {}) {
    std::ofstream(game_.data_dir() + "/game.ini") << still_table_ini();
    const std::string file = game_.data_dir() + "/perf.json";
    // A report left by an earlier run in the same directory must not pass for this one's.
    std::remove(file.c_str());
    EXPECT_EQ(game_.run(frames, replay, {"--perf", file}).status, 0);
    std::ifstream in(file);
    // Parsing without exceptions turns malformed JSON into a discarded value; that and the null of
    // a missing file both fail the caller's is_object check.
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }
  GameBinary game_;
};

TEST_F(PerfRun, StillTableStopsDrawingAndAHoveredCardDrawsAgain) {
  const nlohmann::json settled = run(300);
  ASSERT_TRUE(settled.is_object());
  EXPECT_EQ(settled["frames"], 300);
  for (const char* key : {"first_frame_ms", "cpu_seconds", "max_rss_mib"})
    EXPECT_GT(settled[key].get<double>(), 0) << key;
  for (const char* key : {"step_ms", "draw_ms"}) {
    const nlohmann::json& s = settled[key];
    EXPECT_LE(s["p50"].get<double>(), s["p99"].get<double>()) << key;
    EXPECT_LE(s["p99"].get<double>(), s["max"].get<double>()) << key;
  }
  const long drawn = settled["frames_drawn"];
  EXPECT_LT(drawn, 150);  // the first frame and the message's coming and going

  const nlohmann::json later = run(420);
  // The 120 extra frames add no drawing.
  EXPECT_EQ(later["frames_drawn"], drawn);

  // Where seat 1's fifth card lies in the program's 960 x 540 window.
  TestGame probe(960, 540);
  probe.write_ini(still_table_ini());
  init(probe.game);
  const auto [x, y] = hand_card_centre(probe.game, 4);
  const nlohmann::json hovered =
      run(420, {"330 move " + std::to_string(x) + " " + std::to_string(y)});
  // The pointer moves at frame 330, after the table has settled, and costs exactly one drawn
  // frame.
  EXPECT_EQ(hovered["frames_drawn"], drawn + 1);
}

}  // namespace
}  // namespace pesten::testing
