// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the card art for people to look at, drawn headless by the real renderer into
// the build folder's screenshots/: the card atlas (every face and back) and the menu's title
// at several window sizes, and each table background filling a large window. Nothing is
// compared with stored pictures; the checks only make sure that something was drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/metrics.h"
#include "menu/menu.h"
#include "sdl/sdl_game.h"
#include "support/build_paths.h"
#include "window/card_art.h"
#include "window/card_atlas.h"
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

// The atlas cells of the pictures worth judging side by side: the twelve courts, the jokers
// and the backs, then the four-colour deck's green and blue courts. Cards as the atlas holds
// them, at the smallest window and a large one.
TEST_F(ArtShot, ContactSheetOfCourtsJokersAndBacks) {
  std::vector<int> plain;
  for (int suit = 0; suit < 4; ++suit)
    for (int value : {kJack, kQueen, kKing}) plain.push_back(suit * 13 + value - 1);
  for (int cell = 52; cell < 60; ++cell) plain.push_back(cell);
  const std::vector<int> four = {23, 24, 25, 36, 37, 38, 52, 53, 54};
  for (const auto& [w, h] : {std::pair{320, 480}, std::pair{2560, 1440}}) {
    open(w, h);
    const Metrics m = metrics(g());
    const int cw = m.CW + 10, ch = m.CH + 10, columns = 10;
    const ImageId sheet = target(columns * cw, 3 * ch);
    draw().clear(Colour{96, 104, 112}, 1);
    const auto copy = [&](const std::vector<int>& cells, int first) {
      draw_only();
      const ImageId atlas = g().window->sprite_cards;
      ASSERT_TRUE(draw().image_exists(atlas));
      draw().target_set(sheet);
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const AtlasCell c = atlas_cell_origin(cells[i], m.CW, m.CH);
        const int k = first + static_cast<int>(i);
        draw().image_part(atlas, c.x, c.y, cw, ch, (k % columns) * cw, (k / columns) * ch, 1, 1,
                          kWhite, 1);
      }
      draw().target_reset();
    };
    copy(plain, 0);
    g().window->four_colours = 1;
    drop_card_art(g());
    copy(four, 2 * columns);
    const std::string dir = testing::build_dir() + "/screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(draw().save_image_png(sheet, dir + "/art_contact_" + size_name(w, h) + ".png"));
    draw().image_free(sheet);
  }
}

}  // namespace
}  // namespace pesten::testing
