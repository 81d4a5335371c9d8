// SPDX-License-Identifier: GPL-3.0-or-later
// The window's draw: backgrounds with their cross-fade, the five back images, the atlas.
#include <gtest/gtest.h>

#include "core/metrics.h"
#include "support/test_game.h"
#include "window/card_backs.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::TestGame;

TEST(BackImages, SizeLeavesAWhiteBorder) {
  struct Case {
    int w, h, bw, bh;
  };
  for (const Case c : {Case{800, 480, 56, 88}, Case{960, 540, 64, 100}, Case{320, 480, 38, 60}}) {
    const BackSize s = back_image_size(metrics_for(c.w, c.h));
    EXPECT_EQ(s.w, c.bw) << c.w << "x" << c.h;
    EXPECT_EQ(s.h, c.bh) << c.w << "x" << c.h;
  }
}

struct WindowDraw : ::testing::Test {
  TestGame t{800, 480};
  Game& g = t.game;
  void SetUp() override { create_window(g); }
};

TEST_F(WindowDraw, BuildsBacksThenAtlasOnceAndAgainAfterADrop) {
  window_draw(g);
  const auto targets = t.draw.named("target_create");
  // The five backs (each drawn larger and halved, but the gold one), then the atlas's three.
  ASSERT_EQ(targets.size(), 16u);
  for (ImageId id : g.window->sprite_deck) {
    EXPECT_EQ(g.draw.image_width(id), 56);
    EXPECT_EQ(g.draw.image_height(id), 88);
  }
  EXPECT_EQ(targets[12].args[1], 56);  // the last back's, before the atlas's
  EXPECT_EQ(targets[15].args[1], 740);
  for (ImageId id : g.window->sprite_deck) EXPECT_TRUE(g.draw.image_exists(id));
  EXPECT_TRUE(g.draw.image_exists(g.window->sprite_cards));

  t.draw.calls.clear();
  window_draw(g);
  EXPECT_TRUE(t.draw.named("target_create").empty());  // nothing rebuilt while they exist

  // A resize drops them all; the next draw builds them at the new size.
  t.runtime.set_window_size(960, 540);
  resize_window(g);
  t.draw.calls.clear();
  window_draw(g);
  const auto again = t.draw.named("target_create");
  ASSERT_EQ(again.size(), 16u);
  EXPECT_EQ(g.draw.image_width(g.window->sprite_deck[0]), 64);
  EXPECT_EQ(again[15].args[1], 10 * (72 + 10));
}

TEST_F(WindowDraw, BackgroundCrossFade) {
  Window& w = *g.window;
  w.background = 2;
  w.background_switch = 4;
  w.background_switch_perc = 0;
  window_draw(g);
  auto tiles = t.draw.named("sprite_tiled");
  ASSERT_GE(tiles.size(), 1u);
  EXPECT_EQ(tiles[0].args[0], double(SpriteId::background_table_2));
  EXPECT_EQ(tiles[0].args[1], 1);
  // At progress 0 only the old background shows (the back texture tile is design 4's).
  for (size_t i = 1; i < tiles.size(); ++i)
    EXPECT_EQ(tiles[i].args[0], double(SpriteId::background_back_texture));

  t.draw.calls.clear();
  w.background_switch_perc = 50;
  window_draw(g);
  tiles = t.draw.named("sprite_tiled");
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[1].args[0], double(SpriteId::background_table_4));
  EXPECT_DOUBLE_EQ(tiles[1].args[1], 0.5);
}

TEST_F(WindowDraw, BackDesignsDrawTheirShapes) {
  const auto design = [&](int d) {
    t.draw.calls.clear();
    draw_back_design(g, d, 56, 88);
    return t.draw;
  };
  auto dots = design(0);
  // Whole dots only: none reaches past the image's edge.
  EXPECT_EQ(dots.named("circle").size(), 96u);
  for (const auto& c : dots.named("circle")) {
    EXPECT_GE(c.args[0] - c.args[2], 0);
    EXPECT_LE(c.args[0] + c.args[2], 56);
    EXPECT_GE(c.args[1] - c.args[2], 0);
    EXPECT_LE(c.args[1] + c.args[2], 88);
  }
  const auto zub = dots.named("sprite");
  ASSERT_EQ(zub.size(), 2u);
  EXPECT_EQ(zub[0].args[0], double(SpriteId::zub));
  EXPECT_EQ(zub[1].args[6], 5);
  // The title's left half above, its right half below: the whole word, not one half twice.
  EXPECT_EQ(zub[0].args[1], 0);
  EXPECT_EQ(zub[1].args[1], 1);
  EXPECT_EQ(design(1).named("line").size(), 50u);
  auto sun = design(2);
  EXPECT_EQ(sun.named("line").size(), 24u);
  EXPECT_EQ(sun.named("triangle").size(), 2u);  // its outline, then its inside
  // The yin and yang lies whole inside the image, clear of its edge.
  auto yin = design(3);
  ASSERT_FALSE(yin.named("circle").empty());
  for (const auto& c : yin.named("circle")) {
    EXPECT_GT(c.args[0] - c.args[2], 1);
    EXPECT_LT(c.args[0] + c.args[2], 55);
    EXPECT_GT(c.args[1] - c.args[2], 1);
    EXPECT_LT(c.args[1] + c.args[2], 87);
  }
  EXPECT_FALSE(yin.named("triangle").empty());  // the white half
  auto gold = design(4);
  EXPECT_EQ(gold.named("sprite_tiled")[0].args[0], double(SpriteId::background_back_texture));
  EXPECT_EQ(gold.named("text").size(), 8u * 4);  // the glow
  const auto figure = gold.named("text_gradient");
  ASSERT_EQ(figure.size(), 4u);
  EXPECT_EQ(figure[1].text, "\u2665");
  EXPECT_EQ(figure[1].args[4], 90);
  EXPECT_DOUBLE_EQ(figure[2].args[1], 0.55 * 88);
}

}  // namespace
}  // namespace pesten
