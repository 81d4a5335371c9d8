// SPDX-License-Identifier: GPL-3.0-or-later
// Frames redrawn only where they changed show exactly the pixels of frames drawn in full:
// one scripted session through the menus, the app bar, the rules, a deal, resizes, a window's
// corner dragged and the in-game menu, with a screenshot every few frames, run both ways by
// the real program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/game_binary.h"
#include "support/png_file.h"

namespace pesten::testing {
namespace {

constexpr long kFrames = 2000;
constexpr long kShotEvery = 10;

// At 960x540 the menu's buttons are at x 336, 480, 624, y 324; the rules page turns on a
// click at 480 270; a long press shows the store's app bar and a click beside it hides it.
const std::vector<std::string> kSession = {
    "100 press 480 200",  "140 release 480 200", "170 click 480 100",   "200 click 624 324",
    "240 click 480 270",  "260 click 480 270",   "280 click 480 270",   "300 click 480 270",
    "320 click 480 270",  "340 click 480 270",   "360 click 480 270",   "380 click 480 270",
    "420 click 336 324",  "460 click 336 324",   "900 move 350 500",    "910 move 351 500",
    "920 move 550 500",   "930 move 450 500",    "1000 press 700 200",  "1040 release 700 200",
    "1070 click 300 100", "1100 resize 480 800", "1250 resize 961 541", "1300 resize 960 540",
    "1400 key Backspace", "1450 click 624 324",  "1500 click 480 270",  "1520 click 480 270",
    "1540 click 480 270", "1560 click 480 270",  "1580 click 480 270",  "1600 click 480 270",
    "1620 click 480 270", "1640 click 480 270",  "1700 key Backspace",  "1750 move 500 480",
};

// A window's corner dragged between the resizes at 1250 and 1300: a new size every frame.
constexpr long kDragFrom = 1255, kDragFrames = 30;

// The session's screenshots, drawn in full each frame or not.
std::vector<std::string> session_shots(GameBinary& game, bool full) {
  std::vector<std::string> replay = kSession, files;
  for (long i = 0; i < kDragFrames; ++i)
    replay.push_back(std::to_string(kDragFrom + i) + " resize " + std::to_string(961 + 13 * i) +
                     " " + std::to_string(541 + 7 * i));
  for (long f = 5; f < kFrames; f += kShotEvery) {
    files.push_back(game.data_dir() + "/shot" + std::to_string(f) + ".png");
    replay.push_back(std::to_string(f) + " shot " + files.back());
  }
  if (full) setenv("PESTEN_FULL_REDRAW", "1", 1);
  const GameRun run = game.run(kFrames, replay, {"--platform", "store"});
  unsetenv("PESTEN_FULL_REDRAW");
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> shots;
  for (const std::string& f : files) shots.push_back(read_file(f));
  return shots;
}

TEST(PartialRedraw, SessionShowsTheSamePixelsAsFullRedraws) {
  GameBinary partial, full;
  const std::vector<std::string> a = session_shots(partial, false);
  const std::vector<std::string> b = session_shots(full, true);
  ASSERT_EQ(a.size(), b.size());
  int differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_FALSE(a[i].empty()) << "no screenshot at frame " << 5 + i * kShotEvery;
    if (a[i] != b[i] && ++differ <= 5)
      ADD_FAILURE() << "frame " << 5 + i * kShotEvery << " differs from the full redraw";
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace pesten::testing
