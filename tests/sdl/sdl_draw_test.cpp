// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel checks of the SDL drawing layer where a fault would show on screen.
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "sdl/sdl_fixture.h"

namespace pesten::testing {
namespace {

// The default tolerance of 2 absorbs rounding in blending. EXPECT rather than ASSERT lets the
// other channels be reported too.
void expect_rgba(Rgba p, int r, int g, int b, int a, int tolerance = 2) {
  EXPECT_NEAR(p.r, r, tolerance);
  EXPECT_NEAR(p.g, g, tolerance);
  EXPECT_NEAR(p.b, b, tolerance);
  EXPECT_NEAR(p.a, a, tolerance);
}

TEST_F(SdlDrawTest, FilledRectangleCoversItsPixelsInclusive) {
  const ImageId t = target(16, 16);
  draw_->set_colour({255, 0, 0});
  // Columns 2 to 5 and rows 3 to 7 make 4 x 5 pixels. The checks take two opposite corners and
  // then the pixels just right of, below and left of the bar, which must keep the empty target.
  draw_->rectangle(2, 3, 5, 7, false);
  const Pixels p = read(t);
  expect_rgba(p.at(2, 3), 255, 0, 0, 255);
  expect_rgba(p.at(5, 7), 255, 0, 0, 255);
  expect_rgba(p.at(6, 7), 0, 0, 0, 0);
  expect_rgba(p.at(5, 8), 0, 0, 0, 0);
  expect_rgba(p.at(1, 3), 0, 0, 0, 0);
}

TEST_F(SdlDrawTest, ColourOnlyMaskKeepsAlpha) {
  // A card's halo: alpha from translucent black, then white drawn over colour only.
  const ImageId t = target(16, 16);
  draw_->set_colour(kBlack);
  draw_->set_alpha(0.2);
  // An alpha of 0.2 x 255 = 51 goes into columns 0 to 7, while columns 8 to 15 keep 0.
  draw_->rectangle(0, 0, 7, 15, false);
  draw_->set_alpha(1);
  // With alpha writes off, the opaque white below changes colour only. Without the mask it would
  // raise alpha to 255 over the whole target and the halo would be lost.
  draw_->set_colour_write(true, true, true, false);
  draw_->set_colour(kWhite);
  draw_->rectangle(0, 0, 15, 15, false);
  draw_->set_blend(Blend::subtractive);
  // The shade runs from 8 to 56, so white ends between 255 - 8 = 247 and 255 - 56 = 199, which the
  // bounds of 180 and 255 below leave room for.
  draw_->round_rect_gradient(0, 0, 15, 15, 4, {8, 8, 8}, {56, 56, 56});
  draw_->set_blend(Blend::normal);
  draw_->set_colour_write(true, true, true, true);
  const Pixels p = read(t);
  EXPECT_NEAR(p.at(3, 8).a, 51, 1);  // the halo's alpha stands
  EXPECT_EQ(p.at(12, 8).a, 0);       // the transparent part stays transparent
  EXPECT_GT(p.at(3, 8).r, 180);      // while the colour did change: white, shaded a little
  EXPECT_LT(p.at(3, 8).r, 255);
}

TEST_F(SdlDrawTest, StatePutBackDrawsWithItsMaskAndTarget) {
  // Card art saves the state, draws in passing elsewhere, and puts it back.
  const ImageId t = target(8, 8);
  draw_->clear(kBlack, 0.4);
  draw_->set_colour_write(true, false, false, false);  // any colour channel: all of them
  draw_->set_colour({200, 100, 50});
  const DrawState kept = draw_->state();
  draw_->target_reset();
  draw_->set_colour_write(true, true, true, true);
  draw_->set_colour(kWhite);
  draw_->set_state(kept);
  draw_->rectangle(0, 0, 7, 7, false);
  const Pixels p = read(t);
  expect_rgba(p.at(4, 4), 200, 100, 50, 102);
}

TEST_F(SdlDrawTest, SubtractiveBlendDarkensAndKeepsAlpha) {
  const ImageId t = target(16, 16);
  draw_->clear(kWhite, 1);
  draw_->set_colour(kBlack);
  draw_->set_alpha(0.5);
  draw_->set_colour_write(true, true, true, false);
  draw_->rectangle(8, 0, 15, 15, false);  // colour only: alpha stays 255, colour greys
  draw_->set_colour_write(true, true, true, true);
  draw_->set_alpha(1);
  draw_->set_blend(Blend::subtractive);
  draw_->set_colour({64, 128, 0});
  draw_->rectangle(0, 0, 15, 15, false);
  draw_->set_blend(Blend::normal);
  const Pixels p = read(t);
  // dst x (1 - src): 255 x (1 - 64/255) = 191, 255 x (1 - 128/255) = 127, blue untouched.
  expect_rgba(p.at(2, 2), 191, 127, 255, 255);
  // The right half was first greyed to about 127.5, then darkened by the same factors: 127.5 x
  // 191/255 is about 96, 127.5 x 127/255 about 64, and blue stays near 128.
  expect_rgba(p.at(12, 2), 96, 64, 128, 255);
}

TEST_F(SdlDrawTest, SubtractiveBlendOnTransparentTargetLeavesItTransparent) {
  const ImageId t = target(8, 8);
  draw_->set_blend(Blend::subtractive);
  draw_->set_colour({56, 56, 56});
  // The colour is drawn with alpha writes on, so it is the blend itself that must leave the
  // target's alpha at 0.
  draw_->rectangle(0, 0, 7, 7, false);
  draw_->set_blend(Blend::normal);
  EXPECT_EQ(read(t).at(4, 4).a, 0);
}

TEST_F(SdlDrawTest, TransformedQuadLandsWhereTheMatrixSays) {
  // A 10 x 2 bar turned 90 degrees counter-clockwise, then placed at (20, 20): it runs up
  // from y = 20 to y = 10 in the columns 20 and 21.
  const ImageId t = target(40, 40);
  // Transforms apply in the order of the calls. The turn about the origin takes (x, y) to (y, -x),
  // so the bar spans 0 to 2 across and -10 to 0 down, and only then is it moved by 20 both ways.
  draw_->transform_rotate(90);
  draw_->transform_translate(20, 20);
  draw_->set_colour(kBlue);
  draw_->rectangle(0, 0, 9, 1, false);
  draw_->transform_identity();
  const Pixels p = read(t);
  EXPECT_EQ(p.at(20, 11).b, 255);
  EXPECT_EQ(p.at(21, 19).b, 255);
  // These four points lie right of, below and beside the bar. The last two would be hit if the bar
  // were still lying flat, to either side of its anchor.
  EXPECT_EQ(p.at(22, 15).a, 0);
  EXPECT_EQ(p.at(20, 21).a, 0);
  EXPECT_EQ(p.at(25, 20).a, 0);
  EXPECT_EQ(p.at(15, 20).a, 0);
}

TEST_F(SdlDrawTest, ScaledAndRotatedTransformComposesInOrder) {
  // translate(-5, -5), scale(2), rotate(180), translate(20, 20): the square (0..9)^2 maps to
  // (10..30)^2 and its top-left pixel lands at the bottom-right.
  const ImageId t = target(40, 40);
  // The corner (0, 0) goes to (-5, -5), (-10, -10), (10, 10) and at last (30, 30). Scaling before
  // the first move would end at (25, 25) instead, and the pixel checked at (28, 28) would stay
  // empty.
  draw_->transform_translate(-5, -5);
  draw_->transform_scale(2, 2);
  draw_->transform_rotate(180);
  draw_->transform_translate(20, 20);
  draw_->set_colour(kRed);
  draw_->rectangle(0, 0, 9, 9, false);
  draw_->set_colour(kBlue);
  draw_->rectangle(0, 0, 0, 0, false);
  draw_->transform_identity();
  const Pixels p = read(t);
  expect_rgba(p.at(11, 11), 255, 0, 0, 255);
  expect_rgba(p.at(28, 28), 0, 0, 255, 255);
  EXPECT_EQ(p.at(9, 20).a, 0);
  EXPECT_EQ(p.at(31, 20).a, 0);
}

TEST_F(SdlDrawTest, TargetBecomesAnImageOfItsSizeWithItsTransparency) {
  const ImageId t = target(30, 20);
  draw_->set_colour(kRed);
  draw_->rectangle(10, 5, 19, 14, false);
  draw_->target_reset();
  // Drawing leaves the target first, then the conversion uses it up: the old id no longer exists
  // afterwards and only the new image has to be freed.
  const ImageId image = draw_->target_to_image(t);
  ASSERT_NE(image, kNoImage);
  EXPECT_FALSE(draw_->image_exists(t));
  EXPECT_EQ(draw_->image_width(image), 30);
  EXPECT_EQ(draw_->image_height(image), 20);
  Pixels p = read(image);
  EXPECT_EQ(p.at(0, 0).a, 0);
  expect_rgba(p.at(15, 10), 255, 0, 0, 255);

  // Drawn on the screen, only its opaque part covers what was there.
  draw_->begin_frame();
  draw_->clear(kWhite, 1);
  // The red square at (10, 5) in the image lands at (20, 15) to (29, 24) on the screen, so (25,
  // 20) is red while (12, 12) falls in the transparent margin and stays white.
  draw_->image(image, 10, 10, 1, 1, 0, kWhite, 1);
  // This takes 5 x 5 pixels from inside the red square and doubles them, covering 40 to 49 both
  // ways. That makes (49, 49) red and leaves (51, 51) white.
  draw_->image_part(image, 10, 5, 5, 5, 40, 40, 2, 2, kWhite, 1);
  draw_->present();
  // Here kNoImage stands for the screen, read after the frame has been presented.
  p = read(kNoImage);
  expect_rgba(p.at(12, 12), 255, 255, 255, 255);
  expect_rgba(p.at(25, 20), 255, 0, 0, 255);
  expect_rgba(p.at(49, 49), 255, 0, 0, 255);
  expect_rgba(p.at(51, 51), 255, 255, 255, 255);

  draw_->image_free(image);
  EXPECT_FALSE(draw_->image_exists(image));
}

TEST_F(SdlDrawTest, TextDrawsGlyphsAndLongerStringsAreWider) {
  const ImageId t = target(200, 60);
  draw_->set_font(FontId::info);
  draw_->set_colour(kBlack);
  draw_->text(4, 4, "Pesten \u2660", 1, 1, 0);
  const Pixels p = read(t);
  // A pixel counts as inked when it is more than half opaque, so faint smoothed edges are left
  // out.
  int inked = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) inked += p.at(x, y).a > 128;
  EXPECT_GT(inked, 100);
  EXPECT_EQ(p.at(199, 59).a, 0);

  EXPECT_GT(draw_->string_width("Pesten"), 0);
  EXPECT_GT(draw_->string_width("Pesten spelen"), draw_->string_width("Pesten"));
  // "#" breaks the line: the width is the widest line's, the height two lines'.
  EXPECT_DOUBLE_EQ(draw_->string_width("Pesten#ab"), draw_->string_width("Pesten"));
  EXPECT_DOUBLE_EQ(draw_->string_height("a#b"), 2 * draw_->string_height("a"));
  // Drawn as written, "#" is a letter of the one line.
  EXPECT_GT(draw_->line_width("Pesten#ab"), draw_->string_width("Pesten#ab"));
  EXPECT_GT(draw_->line_width("Pesten#ab"), draw_->line_width("Pestenab"));
}

TEST_F(SdlDrawTest, TextAlignsOnItsAnchor) {
  const ImageId t = target(200, 100);
  draw_->set_font(FontId::info);
  draw_->set_colour(kBlack);
  draw_->set_halign(HAlign::right);
  draw_->set_valign(VAlign::bottom);
  draw_->text(100, 50, "MMMM", 0.5, 0.5, 0);
  const Pixels p = read(t);
  // The starting values lie outside the target, so the first inked pixel replaces them. If no text
  // were drawn, max_x would stay at -1 and fail the lower bound of 95.
  int min_x = 999, max_x = -1, max_y = -1;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (p.at(x, y).a > 128)
        min_x = std::min(min_x, x), max_x = std::max(max_x, x), max_y = std::max(max_y, y);
  EXPECT_LE(max_x, 100);
  EXPECT_GE(max_x, 95);
  EXPECT_LE(max_y, 50);
  // The ink must reach left from the anchor by the measured width at half scale. The 4 pixels of
  // slack allow for the blank space beside the letters.
  EXPECT_NEAR(100 - min_x, draw_->string_width("MMMM") * 0.5, 4);
}

TEST_F(SdlDrawTest, SpriteIsRasterizedAtItsDrawnSizeAroundItsOrigin) {
  write_svg(SpriteId::arrow,
            "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
            "<rect width='40' height='20' fill='#00ff00'/></svg>");
  // The reported size is the one the SVG declares, whatever scale the sprite is drawn at later.
  EXPECT_DOUBLE_EQ(draw_->sprite_width(SpriteId::arrow), 40);
  EXPECT_DOUBLE_EQ(draw_->sprite_height(SpriteId::arrow), 20);
  const ImageId t = target(120, 80);
  // Origin at the centre: at scale 2 it covers (10..90) x (20..60).
  draw_->sprite(SpriteId::arrow, 0, 50, 40, 2, 2, 0, kWhite, 1);
  const Pixels p = read(t);
  expect_rgba(p.at(11, 21), 0, 255, 0, 255);
  expect_rgba(p.at(88, 58), 0, 255, 0, 255);
  EXPECT_EQ(p.at(8, 40).a, 0);
  EXPECT_EQ(p.at(92, 40).a, 0);
  EXPECT_EQ(p.at(50, 17).a, 0);
}

TEST_F(SdlDrawTest, MissingOrBrokenSpriteDrawsNothing) {
  // This file exists but cannot be parsed, while the test writes none for the badge or the table
  // background. Each of the three draws must leave the target empty, and the missing sprite
  // reports a width of 0.
  write_svg(SpriteId::help, "this is not an svg");
  const ImageId t = target(32, 32);
  draw_->sprite(SpriteId::badge, 0, 16, 16, 1, 1, 0, kWhite, 1);
  draw_->sprite(SpriteId::help, 0, 16, 16, 1, 1, 0, kWhite, 1);
  draw_->sprite_tiled(SpriteId::background_table_0, 1);
  EXPECT_EQ(draw_->sprite_width(SpriteId::badge), 0);
  EXPECT_EQ(read(t).at(16, 16).a, 0);
}

TEST_F(SdlDrawTest, TiledSpriteCoversTheTarget) {
  write_svg(SpriteId::background_table_1,
            "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
            "<rect width='8' height='16' fill='#ff0000'/>"
            "<rect x='8' width='8' height='16' fill='#0000ff'/></svg>");
  const ImageId t = target(40, 20);
  draw_->transform_scale(3, 3);  // tiles ignore the transform
  draw_->sprite_tiled(SpriteId::background_table_1, 1);
  draw_->transform_identity();
  const Pixels p = read(t);
  // Each 16-pixel tile is red in columns 0 to 7 and blue in 8 to 15. Column 34 is column 2 of the
  // third tile, hence red. Had the scale of 3 counted, red would reach column 23 and the blue
  // check at column 12 would fail.
  expect_rgba(p.at(2, 2), 255, 0, 0, 255);
  expect_rgba(p.at(12, 18), 0, 0, 255, 255);
  expect_rgba(p.at(34, 19), 255, 0, 0, 255);
}

TEST_F(SdlDrawTest, SavePngWritesTheLastPresentedFrame) {
  TempDir dir;
  EXPECT_FALSE(draw_->save_png(dir.file("none.png")));  // nothing presented yet
  draw_->begin_frame();
  draw_->clear({10, 200, 30}, 1);
  draw_->present();
  draw_->begin_frame();
  draw_->clear(kRed, 1);  // the frame under way is not the last drawn one
  ASSERT_TRUE(draw_->save_png(dir.file("frame.png")));
  SDL_Surface* s = IMG_Load(dir.file("frame.png").c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 64);
  EXPECT_EQ(s->h, 64);
  Uint8 r, g, b, a;
  // SDL allows direct access to a surface's pixels only between lock and unlock, so the top-left
  // pixel is decoded here, before the surface is freed.
  SDL_LockSurface(s);
  SDL_GetRGBA(*static_cast<Uint32*>(s->pixels), s->format, &r, &g, &b, &a);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  // PNG is lossless, so the colour is compared exactly. The unfinished red frame would have given
  // 255, 0, 0.
  EXPECT_EQ(r, 10);
  EXPECT_EQ(g, 200);
  EXPECT_EQ(b, 30);
}

}  // namespace
}  // namespace pesten::testing
