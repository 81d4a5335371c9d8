// SPDX-License-Identifier: GPL-3.0-or-later
// Started for a window where none can be opened, the program says so on one line and stops,
// instead of running on unseen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/game_binary.h"

namespace pesten::testing {
namespace {

const std::string kStart = "Cannot open a window: ";
const std::string kEnd = " (use --headless to run without a display)\n";

// One line, the message's frame around SDL's or our own reason.
void expect_one_line_refusal(const GameRun& r, const std::string& reason = "") {
  EXPECT_EQ(r.status, 1) << r.err;
  ASSERT_GT(r.err.size(), kStart.size() + kEnd.size()) << r.err;
  EXPECT_EQ(r.err.substr(0, kStart.size()), kStart) << r.err;
  EXPECT_EQ(r.err.substr(r.err.size() - kEnd.size()), kEnd) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  if (!reason.empty()) {
    EXPECT_EQ(r.err, kStart + reason + kEnd);
  }
}

TEST(NoDisplay, AVideoDriverThatFailsEndsTheRunWithOneLine) {
  const std::vector<std::vector<std::string>> environments = {
      {"SDL_VIDEODRIVER=no-such-driver", "SDL_AUDIODRIVER=dummy"},
      // An X server that is not there.
      {"SDL_VIDEODRIVER=x11", "DISPLAY=:4093", "SDL_AUDIODRIVER=dummy"}};
  for (const auto& env : environments) {
    GameBinary game;
    const GameRun r = game.start(600, env);
    SCOPED_TRACE(env.front());
    expect_one_line_refusal(r);
    EXPECT_FALSE(std::filesystem::exists(game.data_dir() + "/game.ini"));
  }
}

TEST(NoDisplay, NoDisplayAtAllIsNotPlayedInMemory) {
  // A display of the kernel's own would be a real screen to play on.
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a DRM display";
  GameBinary game;
  // A private runtime folder keeps the Wayland library's own complaint about it quiet.
  const GameRun r =
      game.start(600, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER=dummy",
                       "XDG_RUNTIME_DIR=" + game.data_dir()});
  expect_one_line_refusal(r, "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

TEST(NoDisplay, TheHeadlessRunStillDrawsInMemory) {
  GameBinary game;
  const GameRun r = game.run(3);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.state["frame"], 3);
}

}  // namespace
}  // namespace pesten::testing
