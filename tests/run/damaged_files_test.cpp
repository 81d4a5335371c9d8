// SPDX-License-Identifier: GPL-3.0-or-later
// The real program against hostile files and numbers: it starts, draws and says what it did.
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

// Runs a few frames over the given game.ini; the state after them.
nlohmann::json state_after(const std::string& ini, const TempDir& dir) {
  // An ofstream does not create folders, so this comes first. Binary mode writes the text
  // unchanged, and the file stays in dir, where a test can read what the run made of it.
  std::filesystem::create_directories(dir.file("data"));
  std::ofstream(dir.file("data/game.ini"), std::ios::binary) << ini;
  const Outcome r = run_program("--headless --frames 3 --data-dir " + dir.file("data") +
                                    " --dump-state " + dir.file("state.json"),
                                dir);
  EXPECT_EQ(r.status, 0) << r.err;
  return nlohmann::json::parse(file_text(dir.file("state.json")));
}

TEST(DamagedFiles, NumbersBeyondAnyFrameAreRefused) {
  TempDir dir;
  // The largest signed 64-bit number, one more than a million million, and a negative number: each
  // must be refused as an option, before it is used as a frame count.
  for (const char* frames : {"9223372036854775807", "1000000000001", "-1"}) {
    const Outcome r = run_program("--headless --frames " + std::string(frames), dir);
    EXPECT_EQ(r.status, 2) << frames;
    // Only the first line is compared; without a newline, find returns npos and substr keeps the
    // whole text.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              "Cannot use '" + std::string(frames) +
                  "' for '--frames' (pesten --help lists the options)");
  }
}

TEST(DamagedFiles, BytesThatAreNoUtf8StillMakeValidJson) {
  TempDir dir;
  // The doubled backslashes put the escapes \xff and \xfe into the file as plain text, so the bad
  // bytes arise when the game reads the value. Each one becomes the three-byte replacement
  // character EF BF BD. The expected literal is split before "Ann" because its A would otherwise
  // be read as another hex digit.
  const nlohmann::json state = state_after("[settings]\nname=\"\\xff\\xfeAnn\"\n", dir);
  EXPECT_EQ(state["window"]["player_name"],
            "\xef\xbf\xbd\xef\xbf\xbd"
            "Ann");
}

TEST(DamagedFiles, AHugeNameIsCutToWhatTheNameFilterKeeps) {
  TempDir dir;
  const nlohmann::json state =
      state_after("[settings]\nname=\"" + std::string(2000000, 'a') + "\"\n", dir);
  EXPECT_EQ(state["window"]["player_name"], std::string(14, 'a'));
}

TEST(DamagedFiles, ASavegameOfMoreCardsThanADealPlaysIsSetAside) {
  TempDir dir;
  std::string deck;
  // Makes 1,000,001 card numbers, each from 0 to 51, so the list is wrong by its length and not by
  // a number out of range. The final "0" avoids a trailing comma.
  for (int i = 0; i < 1000000; ++i) deck += std::to_string(i % 52) + ",";
  deck += "0";
  const nlohmann::json state =
      state_after("[settings]\nname=\"Ann\"\n\n[savegame]\nplayers=2\ncards_deck=\"" + deck +
                      "\"\ncards_stack=\"1\"\nplayer1_name=\"" + std::string(2000000, 's') + "\"\n",
                  dir);
  // Only the menu is there, so no deal was resumed, while the name from [settings] is still used.
  EXPECT_EQ(state["objects"], nlohmann::json::array({"window", "menu"}));
  EXPECT_EQ(state["window"]["player_name"], "Ann");
  const std::string ini = file_text(dir.file("data/game.ini"));
  EXPECT_NE(ini.find("[savegame_damaged]"), std::string::npos);
  // The closing bracket in the search keeps "[savegame_damaged]" from matching, so this proves the
  // section was renamed and not copied.
  EXPECT_EQ(ini.find("[savegame]"), std::string::npos);
}

}  // namespace
}  // namespace pesten::testing
