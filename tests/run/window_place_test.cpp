// SPDX-License-Identifier: GPL-3.0-or-later
// The window's place across runs, in a window of the offscreen driver: a run that moved or
// resized it saves where it was, the next opens there, and --size or a run that left it as it
// opened writes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/game_binary.h"
#include "support/png_file.h"
#include "support/test_game.h"

namespace pesten::testing {
namespace {

TEST(WindowPlace, ASizedWindowIsRememberedAndSizeWinsAndAnUntouchedOneWritesNothing) {
  TempDir dir;
  const std::string data = " --data-dir " + dir.file("data") + " --frames 40";
  std::ofstream(dir.file("resize.txt")) << "30 resize 700 500\n";

  ASSERT_EQ(run_program(data, dir).status, 0);
  const std::string untouched = file_text(dir.file("data/game.ini"));
  EXPECT_EQ(untouched.find("window_"), std::string::npos) << untouched;

  ASSERT_EQ(run_program(data + " --size 800x600 --replay " + dir.file("resize.txt"), dir).status,
            0);
  EXPECT_EQ(file_text(dir.file("data/game.ini")), untouched) << "--size is this run's alone";

  ASSERT_EQ(run_program(data + " --replay " + dir.file("resize.txt"), dir).status, 0);
  const std::string resized = file_text(dir.file("data/game.ini"));
  EXPECT_NE(resized.find("window_width=700\nwindow_height=500\nwindow_state=0\n"),
            std::string::npos)
      << resized;

  ASSERT_EQ(run_program(data + " --screenshot " + dir.file("next.png"), dir).status, 0);
  EXPECT_EQ(png_size(dir.file("next.png")), std::make_pair(700, 500));
  EXPECT_EQ(file_text(dir.file("data/game.ini")), resized) << "opened where it was left";

  ASSERT_EQ(run_program(data + " --size 640x480 --screenshot " + dir.file("sized.png"), dir).status,
            0);
  EXPECT_EQ(png_size(dir.file("sized.png")), std::make_pair(640, 480));
}

}  // namespace
}  // namespace pesten::testing
