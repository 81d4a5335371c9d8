#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/pesten_binary.h"
#include "support/test_game.h"

namespace pesten {
namespace {

using testing::png_size;
using testing::read_file;
using testing::run_headless;
using testing::TempDir;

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
  return " --size " + std::to_string(w) + "x" + std::to_string(h);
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
    TempDir dir;
    for (const char* data : {"resized", "fresh"}) {
      std::filesystem::create_directories(dir.file(data));
      std::ofstream(dir.file(data) + "/game.ini") << kSavedDeal;
    }
    std::ofstream(dir.file("resized.txt"))
        << "19 shot before.png\n20 resize " << c.to_w << " " << c.to_h << "\n20 shot resized.png\n";
    std::ofstream(dir.file("fresh.txt")) << "20 shot fresh.png\n";
    const std::string common = " --seed 5 --frames 21 --platform " + std::string(c.platform);
    ASSERT_EQ(
        run_headless(PESTEN_BINARY, dir.path(),
                     size_arg(c.w, c.h) + common + " --data-dir resized --replay resized.txt"),
        0);
    ASSERT_EQ(
        run_headless(PESTEN_BINARY, dir.path(),
                     size_arg(c.to_w, c.to_h) + common + " --data-dir fresh --replay fresh.txt"),
        0);
    EXPECT_EQ(png_size(dir.file("before.png")), std::pair(c.w, c.h));
    EXPECT_EQ(png_size(dir.file("resized.png")), std::pair(c.to_w, c.to_h));
    const std::string resized = read_file(dir.file("resized.png"));
    ASSERT_FALSE(resized.empty());
    EXPECT_TRUE(resized == read_file(dir.file("fresh.png")))
        << "the resized frame differs from a run started at that size";
  }
}

}  // namespace
}  // namespace pesten
