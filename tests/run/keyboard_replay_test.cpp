// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game played from the keyboard alone, through the real binary and its replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_binary.h"

namespace pesten {
namespace {

using testing::GameBinary;
using testing::GameRun;

const std::vector<std::string> kSize = {"--size", "480x270"};

std::string kinds(const GameRun& r) {
  std::string s;
  for (const auto& k : r.state["objects"]) s += k.get<std::string>() + " ";
  return s;
}

void add(std::vector<std::string>& lines, long frame, const char* key) {
  lines.push_back(std::to_string(frame) + " key " + key);
}

TEST(KeyboardReplay, AQuickDealFromTheMainMenuToTheBoardAndBack) {
  // Play, then Quick; the first key only shows the focus.
  std::vector<std::string> lines = {"80 key Down", "90 key Return", "120 key Return"};
  // A few cards laid, refused and drawn by the focus, then only draws until a hand is empty.
  const char* laying[] = {"Right", "Return", "Right", "Space", "Left", "Left", "Return", "D", "1"};
  long f = 400;
  for (int i = 0; f < 1000; f += 10, ++i) add(lines, f, laying[i % std::size(laying)]);
  // D and the suit keys mean nothing to the board or the menu: the deal is played out.
  for (; f < 8000; f += 20) {
    add(lines, f, "D");
    add(lines, f + 10, "1");
  }
  add(lines, 8500, "Return");  // the board is dismissed

  GameBinary game;
  const GameRun mid = game.run(300, lines, kSize);
  EXPECT_NE(kinds(mid).find("gameplay"), std::string::npos) << kinds(mid);
  EXPECT_EQ(mid.state["gamecontrol"]["game_mode"], 0) << "a quick match";

  GameBinary whole;
  const GameRun done = whole.run(8700, lines, kSize);
  ASSERT_EQ(done.status, 0);
  EXPECT_EQ(kinds(done), "window menu ");
  EXPECT_EQ(done.state["menu"]["menu_id"], 0);
  EXPECT_EQ(whole.ini().find("[savegame]"), std::string::npos) << "the deal was played out";
}

// Every page reached and left by the arrows, Return and Escape; the checks are at frames
// where the page has settled.
TEST(KeyboardReplay, EveryMenuPageByKeys) {
  // A page's focus starts on its first button.
  const std::vector<std::string> walk = {
      "80 key Down",    "110 key Right",  "140 key Return", "200 key Return", "230 key Right",
      "240 key Right",  "250 key Right",  "260 key Return", "290 key Escape", "320 key Right",
      "325 key Right",  "330 key Return", "360 key Right",  "364 key Right",  "368 key Right",
      "372 key Return", "400 key Right",  "403 key Right",  "406 key Right",  "409 key Right",
      "412 key Return", "440 key Right",  "443 key Right",  "446 key Right",  "449 key Right",
      "452 key Return", "500 key Escape", "530 key Escape", "560 key Escape", "590 key Left",
      "593 key Left",   "596 key Left",   "600 key Return", "630 key Escape", "660 key Return",
      "690 key Right",  "700 key Right",  "710 key Return", "740 key Escape", "770 key Escape",
      "800 key Right",  "810 key Return", "840 key Right",  "844 key Return", "880 key Escape",
      "910 key Escape"};
  struct Check {
    long frame;
    int page;
    int muted;
    int background;
  };
  const Check checks[] = {
      {280, 5, 0, 0},   // settings, backgrounds, their next page
      {350, 3, 0, 0},   // back to 4 by Escape, background 2 chosen, fading in
      {490, 11, 0, 2},  // the house rules pages to the computer level
      {620, 3, 1, 2},   // back by Escape to settings; the sound switch is off
      {735, 2, 1, 2},   // the main menu, the play page, the custom page
      {870, 6, 1, 2},   // back to the main menu, settings, card backs
      {940, 0, 1, 2},   // and home by Escape
  };
  for (const Check& c : checks) {
    GameBinary game;
    const GameRun r = game.run(c.frame, walk, kSize);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.state["menu"]["menu_id"], c.page) << "frame " << c.frame;
    EXPECT_EQ(r.state["window"]["audio_muted"], c.muted) << "frame " << c.frame;
    EXPECT_EQ(r.state["window"]["background"], c.background) << "frame " << c.frame;
    if (c.muted) {
      EXPECT_NE(game.ini().find("sound=0"), std::string::npos) << game.ini();
    }
  }
}

}  // namespace
}  // namespace pesten
