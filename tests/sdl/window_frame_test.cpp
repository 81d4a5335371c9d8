// SPDX-License-Identifier: GPL-3.0-or-later
// A frame that is cheaper drawn in full goes straight to the window, and the frame texture
// catches up only when it is wanted: the window gets the texture's pixels, a screenshot reads
// the frame on screen even after a texture it drew from changed, and the partial redraws that
// follow match a full redraw; in a window that keeps its frame, a part redraw goes there and
// gives the full redraw's pixels. The frame texture is made only when a frame or a screenshot
// wants it, at that frame's size. Drawing below an opaque tiled background is left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdl/sdl_fixture.h"

namespace pesten::testing {
namespace {

class WindowFrame : public SdlDrawTest {
 protected:
  void SetUp() override {
    SdlDrawTest::SetUp();
    // The screen is the window's own size, so that the window's pixels can be compared.
    SDL_GetRendererOutputSize(renderer_, &w_, &h_);
    draw_->resize_screen(w_, h_);
    card_ = draw_->target_create(10, 14);
    draw_->target_set(card_);
    draw_->clear(kWhite, 1);
    draw_->target_reset();
  }

  // A panel over most of the screen and a card at card_x.
  void draw_scene(double panel_alpha, double card_x) {
    draw_->begin_frame();
    draw_->set_colour(Colour{0, 96, 0});
    draw_->rectangle(0, 0, w_ - 1, h_ - 1, false);
    draw_->set_colour(kRed);
    draw_->set_alpha(panel_alpha);
    draw_->rectangle(2, 2, w_ - 3, h_ - 20, false);
    draw_->set_alpha(1);
    draw_->image(card_, card_x, h_ - 17, 1, 1, 0, kWhite, 1);
  }

  // The colours of the window's back buffer, before it is shown.
  std::vector<std::uint8_t> window_colours() {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w_) * h_ * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
    EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w_ * 4),
              0);
    return colours(px);
  }
  static std::vector<std::uint8_t> colours(std::vector<std::uint8_t> rgba) {
    // The window may keep no alpha channel.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return rgba;
  }

  // The scene drawn in full into the frame texture, as a screenshot reads it.
  std::vector<std::uint8_t> full_redraw(double panel_alpha, double card_x) {
    draw_->set_full_frames_to_window(false);
    draw_->redraw_all();
    draw_scene(panel_alpha, card_x);
    EXPECT_TRUE(draw_->present());
    draw_->set_full_frames_to_window(true);
    return read(kNoImage).data;
  }

  bool whole_redrawn() const {
    const auto& r = draw_->last_redrawn();
    return r.size() == 1 && r[0].x == 0 && r[0].y == 0 && r[0].w == w_ && r[0].h == h_;
  }

  int w_ = 0, h_ = 0;
  ImageId card_ = kNoImage;
};

TEST_F(WindowFrame, FullFrameGoesToTheWindowWithTheTexturesPixelsAndAScreenshotReadsIt) {
  const std::vector<std::uint8_t> expected = full_redraw(0.5, 20);
  draw_->redraw_all();
  draw_scene(0.5, 20);
  ASSERT_TRUE(draw_->submit_frame());
  EXPECT_TRUE(whole_redrawn());
  EXPECT_TRUE(window_colours() == colours(expected));
  draw_->show();
  EXPECT_TRUE(read(kNoImage).data == expected);
}

TEST_F(WindowFrame, PartRedrawsAfterFramesInTheWindowMatchAFullRedraw) {
  struct Step {
    const char* name;
    double panel_alpha, card_x;
  };
  // In the window, then in the texture as it catches up, then in part.
  const Step steps[] = {{"a fade over most of the screen", 0.4, 20},
                        {"another fade", 0.6, 20},
                        {"the card moves by a pixel", 0.6, 21},
                        {"the card moves again", 0.6, 22}};
  draw_->set_full_frames_to_window(true);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    draw_scene(s.panel_alpha, s.card_x);
    ASSERT_TRUE(draw_->present());
  }
  EXPECT_FALSE(whole_redrawn());
  const std::vector<std::uint8_t> partial = read(kNoImage).data;
  EXPECT_TRUE(partial == full_redraw(0.6, 22));
}

TEST_F(WindowFrame, PartRedrawsInAWindowThatKeepsItsFrameGoThereAndMatchAFullRedraw) {
  struct Step {
    const char* name;
    double panel_alpha, card_x;
  };
  const Step steps[] = {{"the first frame, in full", 0.5, 20},
                        {"the card moves by a pixel", 0.5, 21},
                        {"a fade over most of the screen", 0.6, 21},
                        {"the card moves again", 0.6, 22}};
  std::vector<std::vector<std::uint8_t>> expected;
  for (const Step& s : steps) expected.push_back(full_redraw(s.panel_alpha, s.card_x));
  draw_->set_window_keeps_frames(true);
  draw_->redraw_all();
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].name);
    draw_scene(steps[i].panel_alpha, steps[i].card_x);
    ASSERT_TRUE(draw_->submit_frame());
    EXPECT_TRUE(window_colours() == colours(expected[i]));
    draw_->show();
    // A screenshot reads the whole frame on screen.
    EXPECT_TRUE(read(kNoImage).data == expected[i]);
  }
  // The last frame was drawn about the card alone.
  EXPECT_FALSE(whole_redrawn());
}

TEST_F(WindowFrame, WindowResizedBeforeItsEventGetsAllOfTheFrame) {
  const std::vector<std::uint8_t> expected = full_redraw(0.5, 21);
  bool sized = true;
  draw_->set_window_keeps_frames(true, [&](int w, int h) { return sized && w == w_ && h == h_; });
  draw_->redraw_all();
  draw_scene(0.5, 20);
  ASSERT_TRUE(draw_->present());
  // The window's new back buffer comes cleared; its size's event is still to come.
  sized = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  draw_scene(0.5, 21);
  ASSERT_TRUE(draw_->present());
  EXPECT_TRUE(window_colours() == colours(expected));
}

TEST_F(WindowFrame, FramesAfterADragOfFullFramesMatchAFullRedrawAtTheLastSize) {
  struct Case {
    const char* name;
    bool keeps, shot;
  };
  // The frame texture, left unmade while the frames go to the window, is made at the size
  // of the first frame that wants it: a screenshot or a frame changed in part.
  const Case cases[] = {{"a part redraw", false, false},
                        {"a screenshot, then a part redraw", false, true},
                        {"a part redraw in a window that keeps its frame", true, false}};
  const int w0 = w_, h0 = h_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draw_->set_window_keeps_frames(c.keeps);
    for (int step = 1; step <= 3; ++step) {
      w_ = w0 - 2 * step, h_ = h0 - step;
      draw_->resize_screen(w_, h_);
      draw_scene(0.5, 20);
      ASSERT_TRUE(draw_->present());
      EXPECT_TRUE(whole_redrawn());
    }
    const Pixels shot = c.shot ? read(kNoImage) : Pixels{};
    for (double x : {21.0, 22.0}) {
      draw_scene(0.5, x);
      ASSERT_TRUE(draw_->present());
    }
    EXPECT_FALSE(whole_redrawn());
    const Pixels after = read(kNoImage);
    EXPECT_EQ(after.w, w_);
    EXPECT_EQ(after.h, h_);
    EXPECT_TRUE(after.data == full_redraw(0.5, 22));
    if (c.shot) {
      EXPECT_TRUE(shot.data == full_redraw(0.5, 20));
    }
    draw_->set_window_keeps_frames(false);
    w_ = w0, h_ = h0;
    draw_->resize_screen(w_, h_);
  }
}

TEST_F(WindowFrame, ScreenshotAfterAResizeReadsTheFrameOnScreenAtItsSize) {
  // The frame goes to the window with no frame texture made yet, then with one that holds
  // an older picture; the window is resized before the next frame.
  std::vector<Pixels> shots;
  for (bool older_texture : {false, true}) {
    SCOPED_TRACE(older_texture ? "an older picture in the texture" : "no texture yet");
    if (older_texture) full_redraw(0.5, 20);
    draw_->redraw_all();
    draw_scene(0.6, 20);
    ASSERT_TRUE(draw_->present());
    draw_->resize_screen(w_ - 2, h_ - 1);
    shots.push_back(read(kNoImage));
    draw_->resize_screen(w_, h_);
  }
  const std::vector<std::uint8_t> expected = full_redraw(0.6, 20);
  for (const Pixels& p : shots) {
    EXPECT_EQ(p.w, w_);
    EXPECT_EQ(p.h, h_);
    EXPECT_TRUE(p.data == expected);
  }
}

TEST_F(WindowFrame, ScreenshotShowsTheFrameOnScreenAfterATextureItDrewFromChanged) {
  const std::vector<std::uint8_t> expected = full_redraw(0.5, 20);
  draw_->redraw_all();
  draw_scene(0.5, 20);
  ASSERT_TRUE(draw_->present());
  // The card turns blue after the frame went out; the window still shows it white.
  draw_->target_set(card_);
  draw_->clear(kBlue, 1);
  draw_->target_reset();
  EXPECT_TRUE(read(kNoImage).data == expected);
}

class CoveringTiles : public SdlDrawTest {
 protected:
  // A red square under the tiled background of `alpha`, from an SVG of `fill_opacity`.
  Rgba drawn(double alpha, const char* fill_opacity) {
    write_svg(SpriteId::background_table_0,
              std::string("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                          "<rect width='16' height='16' fill='#0000ff' fill-opacity='") +
                  fill_opacity + "'/></svg>");
    // A drawing layer of its own, whose sprite cache knows nothing of the last picture.
    draw_ = std::make_unique<SdlDraw>(renderer_, assets_.path(), 64, 64);
    draw_->begin_frame();
    draw_->set_colour(kRed);
    draw_->rectangle(10, 10, 30, 30, false);
    draw_->sprite_tiled(SpriteId::background_table_0, alpha);
    EXPECT_TRUE(draw_->present());
    return read(kNoImage).at(20, 20);
  }
};

TEST_F(CoveringTiles, HideWhatLiesBelowOnlyWhenOpaque) {
  struct Case {
    const char* name;
    double alpha;
    const char* fill_opacity;
    bool red_shows;
  };
  const Case cases[] = {{"opaque", 1, "1", false},
                        {"faded", 0.5, "1", true},
                        {"translucent picture", 1, "0.5", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rgba p = drawn(c.alpha, c.fill_opacity);
    EXPECT_EQ(p.r > 0, c.red_shows);
    EXPECT_GT(p.b, 0);
  }
}

}  // namespace
}  // namespace pesten::testing
