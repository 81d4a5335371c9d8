// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the card art for people to look at, drawn headless by the real renderer into
// the build folder's screenshots/: the card atlas (every face and back) and the menu's title
// at several window sizes, and each table background filling a large window. Nothing is
// compared with stored pictures; the checks only make sure that something was drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu/menu.h"
#include "sdl/sdl_game.h"
#include "support/build_paths.h"
#include "window/window.h"

namespace pesten::testing {
namespace {

using ArtShot = SdlGameTest;

std::string size_name(int w, int h) {
  return std::to_string(w) + "x" + std::to_string(h);
}

TEST_F(ArtShot, AtlasAtEachSize) {
  struct Size {
    int w, h;
  };
  // The smallest window, the usual ones, a large screen and a very wide, low one.
  for (const Size s :
       {Size{320, 480}, Size{800, 480}, Size{960, 540}, Size{1920, 1080}, Size{2560, 400}}) {
    open(s.w, s.h);
    draw_only();
    ASSERT_TRUE(draw().image_exists(g().window->sprite_cards));
    const std::string dir = testing::build_dir() + "/screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(draw().save_image_png(g().window->sprite_cards,
                                      dir + "/art_atlas_" + size_name(s.w, s.h) + ".png"));
  }
}

TEST_F(ArtShot, TitleAtEachSize) {
  struct Size {
    int w, h;
  };
  for (const Size s :
       {Size{320, 480}, Size{800, 480}, Size{960, 540}, Size{1920, 1080}, Size{2560, 400}}) {
    open(s.w, s.h);
    create_menu(g());
    frames(200);  // the title has popped up and settled, the buttons are in
    EXPECT_GT(g().menu->zub2_scale, 0.9);
    screenshot("art_menu_" + size_name(s.w, s.h));
  }
}

TEST_F(ArtShot, EachBackgroundFillsALargeWindow) {
  open(1920, 1080);
  for (int b = 0; b < 5; ++b) {
    g().window->background = b;
    draw_only();
    screenshot("art_background_" + std::to_string(b) + "_1920x1080");
  }
}

}  // namespace
}  // namespace pesten::testing
