// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "support/game_binary.h"
#include "support/png_file.h"

namespace pesten {
namespace {

using testing::GameBinary;
using testing::png_size;
using testing::read_file;

// A deal under way, resumed at start: every hand holds cards from the first frame on.
constexpr const char* kSavedDeal = R"([savegame]
round_total=1
round_current=1
mode=0
grab_cards=0
players=4
current=2
direction=1
suit=-1
cards_deck="17,32,47,25,41,46,18,28,39,5,24,34,53,54,9,14,36,30,12,48,21,23,44,4,26,35,10,51,33,19,0,49,42,27"
cards_stack="15"
player1_name="You"
player1_cards="1,7,20,31,55"
player1_points=0
player2_name="Donna"
player2_cards="2,13,43,16,38"
player2_points=0
player3_name="David"
player3_cards="50,3,40,37,11"
player3_points=0
player4_name="Edward"
player4_cards="45,6,29,8,22"
player4_points=0
)";

std::string size_arg(int w, int h) {
  return std::to_string(w) + "x" + std::to_string(h);
}

// The table is laid out from the window's size in every frame and nothing of the deal
// depends on it, so a run resized during a deal must draw exactly what a run started at the
// new size draws in the same frame: the cards of the frame right after the resize already
// have the new size, and the seats take the layout of the new orientation.
TEST(ReplayResize, TheNextFrameIsDrawnWhollyAtTheNewSize) {
  struct Case {
    const char* platform;
    int w, h, to_w, to_h;
  };
  // The desktop takes the loop's resize event; the phone its own size poll.
  for (const Case c : {Case{"desktop", 800, 480, 480, 800}, Case{"phone", 320, 480, 480, 320}}) {
    SCOPED_TRACE(::testing::Message() << c.platform << " " << c.w << "x" << c.h);
    GameBinary resized, fresh;
    std::ofstream(resized.data_dir() + "/game.ini") << kSavedDeal;
    std::ofstream(fresh.data_dir() + "/game.ini") << kSavedDeal;
    const std::string before = resized.data_dir() + "/before.png";
    const std::string after = resized.data_dir() + "/resized.png";
    const std::string started = fresh.data_dir() + "/fresh.png";
    const std::string resize = "20 resize " + std::to_string(c.to_w) + " " + std::to_string(c.to_h);
    ASSERT_EQ(resized
                  .run(21, {"19 shot " + before, resize, "20 shot " + after},
                       {"--size", size_arg(c.w, c.h), "--platform", c.platform})
                  .status,
              0);
    ASSERT_EQ(fresh
                  .run(21, {"20 shot " + started},
                       {"--size", size_arg(c.to_w, c.to_h), "--platform", c.platform})
                  .status,
              0);
    EXPECT_EQ(png_size(before), std::pair(c.w, c.h));
    EXPECT_EQ(png_size(after), std::pair(c.to_w, c.to_h));
    const std::string resized_png = read_file(after);
    ASSERT_FALSE(resized_png.empty());
    EXPECT_TRUE(resized_png == read_file(started))
        << "the resized frame differs from a run started at that size";
  }
}

}  // namespace
}  // namespace pesten
