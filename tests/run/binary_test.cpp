// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, run headless as a player's scripts would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/game_binary.h"
#include "support/test_game.h"

namespace pesten::testing {
namespace {

// A PNG file's width and height from its header; 0 x 0 when it is no PNG.
std::pair<unsigned, unsigned> png_size(const std::string& path) {
  const std::string png = file_text(path);
  // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
  // so the width starts at byte 16 and the height at byte 20. Both need 24 bytes, and checking the
  // size first keeps substr and the reads below in range.
  if (png.size() < 24 || png.substr(1, 3) != "PNG") return {0, 0};
  // Reads four bytes, highest first: 00 00 01 40 gives 1 * 256 + 64 = 320. Going through uint8_t
  // keeps a byte above 127 from being sign-extended where char is signed, and the top byte is made
  // unsigned before its shift so that it cannot overflow an int.
  auto be32 = [&](std::size_t at) {
    return (unsigned(std::uint8_t(png[at])) << 24) | (std::uint8_t(png[at + 1]) << 16) |
           (std::uint8_t(png[at + 2]) << 8) | std::uint8_t(png[at + 3]);
  };
  return {be32(16), be32(20)};
}

TEST(Binary, HeadlessRunWritesScreenshotAndState) {
  TempDir dir;
  const Outcome r = run_program("--headless --frames 3 --size 400x300 --data-dir " +
                                    dir.file("data") + " --screenshot " + dir.file("shot.png") +
                                    " --dump-state " + dir.file("state.json"),
                                dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(png_size(dir.file("shot.png")), std::make_pair(400u, 300u));
  const auto state = nlohmann::json::parse(file_text(dir.file("state.json")));
  // The state counts frames played, so it equals the number given to --frames.
  EXPECT_EQ(state["frame"], 3);
  EXPECT_EQ(state["objects"], nlohmann::json::array({"window", "menu"}));
}

TEST(Binary, ReplayResizesTakesItsShotsAndRunsUntilItEnds) {
  TempDir dir;
  // No --size is given, so the shot at frame 1 shows the default 960x540, and the one at frame 4
  // shows the size set at frame 2.
  std::ofstream(dir.file("moves.txt"))
      << "0 move 10 10\n1 shot " << dir.file("f1.png") << "\n2 resize 320 480\n4 shot "
      << dir.file("f4.png") << "\n";
  const Outcome r = run_program("--headless --replay " + dir.file("moves.txt") + " --data-dir " +
                                    dir.file("data") + " --dump-state " + dir.file("state.json"),
                                dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(png_size(dir.file("f1.png")), std::make_pair(960u, 540u));
  EXPECT_EQ(png_size(dir.file("f4.png")), std::make_pair(320u, 480u));
  // Without --frames the replay decides the length: the last event is at frame 4, and the run ends
  // with the count at 6.
  EXPECT_EQ(nlohmann::json::parse(file_text(dir.file("state.json")))["frame"], 6);
}

TEST(Binary, BadOptionOrReplayExitsTwoWithOneLineError) {
  TempDir dir;
  Outcome r = run_program("--frames many", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Cannot use 'many' for '--frames' (pesten --help lists the options)\n");

  // The first event is valid and the second is not, so the expected ":2" shows that replay lines
  // are counted from 1.
  std::ofstream(dir.file("bad.txt")) << "0 move 1 1\n1 fly away\n";
  r = run_program("--headless --replay " + dir.file("bad.txt") + " --data-dir " + dir.file("data"),
                  dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Cannot play the replay " + dir.file("bad.txt") + ":2: unknown event 'fly'\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("data")));  // stopped before the first frame
}

}  // namespace
}  // namespace pesten::testing
