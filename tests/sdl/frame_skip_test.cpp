// SPDX-License-Identifier: GPL-3.0-or-later
// A frame that shows what the window already shows is not drawn again, on the real renderer:
// a still table costs no drawing, anything that changes the picture is drawn, the window's
// events and screenshots make a frame be drawn, and offscreen images are always really drawn.
#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "core/metrics.h"
#include "frame/frame.h"
#include "run/sdl/window_frame.h"
#include "run/sdl/window_shown.h"
#include "sdl/sdl_game.h"
#include "support/still_table.h"
#include "table/gameplay.h"

namespace pesten::testing {
namespace {

// Frames for the resumed deal's message to come and go.
constexpr int kSettleFrames = 300;

SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class FrameSkip : public SdlGameTest {
 protected:
  // The saved deal resumed as start-up resumes it, run until it stands still.
  void still_table() {
    std::ofstream(data_.file("game.ini")) << still_table_ini();
    open(960, 540);
    init(g());
    ASSERT_NE(g().gameplay, nullptr);
    for (int i = 0; i < kSettleFrames; ++i) window_frame();
  }
  // One frame as the window's loop runs it; true when it was drawn.
  bool window_frame() {
    const long before = draw().frames_drawn();
    run_window_frame(g(), draw(), shown_, false, nullptr);
    g().input.begin_frame();
    return draw().frames_drawn() > before;
  }
  void point_at_card(int index) {
    const auto [x, y] = hand_card_centre(g(), index);
    g().input.pointer_x = x;
    g().input.pointer_y = y;
  }

  WindowShown shown_{nullptr, false};
};

TEST_F(FrameSkip, StillTableIsNotDrawnUntilTheHoveredCardLifts) {
  still_table();
  const long drawn = draw().frames_drawn();
  for (int i = 0; i < 120; ++i) window_frame();
  EXPECT_EQ(draw().frames_drawn(), drawn);

  // Just above the card's top edge: the table until the card rises into it.
  const auto [x, y] = hand_card_centre(g(), 4);
  const int above = static_cast<int>(y - card_height(g()) / 2.0) - 4;
  const Rgba before = read(kNoImage).at(static_cast<int>(x), above);
  point_at_card(4);
  EXPECT_TRUE(window_frame());
  const Rgba after = read(kNoImage).at(static_cast<int>(x), above);
  EXPECT_GT(after.r + after.g + after.b, before.r + before.g + before.b + 150);
  // The pointer rests: nothing changes any more.
  EXPECT_FALSE(window_frame());
  point_at_card(5);
  EXPECT_TRUE(window_frame());
}

TEST_F(FrameSkip, WindowThatLostItsPictureIsDrawnAgain) {
  still_table();
  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  for (const SDL_Event& e :
       {window_event(SDL_WINDOWEVENT_EXPOSED), window_event(SDL_WINDOWEVENT_SIZE_CHANGED),
        window_event(SDL_WINDOWEVENT_RESIZED), window_event(SDL_WINDOWEVENT_RESTORED),
        window_event(SDL_WINDOWEVENT_SHOWN), reset}) {
    SCOPED_TRACE(e.type == SDL_WINDOWEVENT ? int(e.window.event) : int(e.type));
    EXPECT_FALSE(window_frame());
    shown_.handle(e);
    EXPECT_TRUE(window_frame());
  }
  // A new size for the screen is drawn at once, whatever the window's events say.
  EXPECT_FALSE(window_frame());
  draw().resize_screen(961, 540);
  EXPECT_TRUE(window_frame());
}

TEST_F(FrameSkip, MinimisedOrHiddenWindowDrawsNothing) {
  still_table();
  for (auto [away, back] : {std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                            std::pair{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}}) {
    shown_.handle(window_event(away));
    for (int card : {2, 3, 4}) {
      point_at_card(card);  // the picture changes, but nobody sees it
      EXPECT_FALSE(window_frame());
    }
    shown_.handle(window_event(back));
    EXPECT_TRUE(window_frame());
    EXPECT_FALSE(window_frame());
  }
}

TEST_F(FrameSkip, ScreenshotInAnUndrawnFrameIsTheLastDrawnFrame) {
  still_table();
  const Pixels last = read(kNoImage);
  ASSERT_FALSE(last.data.empty());
  EXPECT_FALSE(window_frame());
  EXPECT_FALSE(window_frame());
  const std::string file = data_.file("shot.png");
  ASSERT_TRUE(draw().save_png(file));
  SDL_Surface* raw = IMG_Load(file.c_str());
  ASSERT_NE(raw, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_EQ(s->w, last.w);
  ASSERT_EQ(s->h, last.h);
  long differ = 0;
  for (int y = 0; y < s->h; ++y)
    differ += std::memcmp(static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                          &last.data[static_cast<std::size_t>(y) * last.w * 4], last.w * 4) != 0;
  SDL_FreeSurface(s);
  EXPECT_EQ(differ, 0) << "rows that differ";
}

// Offscreen images are drawn when the drawing asks, in every frame, drawn or not.
TEST_F(SdlDrawTest, ImagesAreDrawnAtOnceAndTheirChangesRedrawTheScreen) {
  const ImageId card = draw_->target_create(8, 8);
  draw_->target_set(card);
  draw_->clear(kBlue, 1);
  draw_->target_reset();
  const auto frame = [&] {
    draw_->begin_frame();
    draw_->image(card, 0, 0, 4, 4, 0, kWhite, 1);
    return draw_->present();
  };
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  EXPECT_EQ(read(kNoImage).at(4, 4).b, 255);

  // An image the screen does not show, drawn in a frame that is left undrawn.
  const ImageId other = draw_->target_create(4, 4);
  draw_->begin_frame();
  draw_->target_set(other);
  draw_->clear(kRed, 1);
  draw_->target_reset();
  draw_->image(card, 0, 0, 4, 4, 0, kWhite, 1);
  EXPECT_FALSE(draw_->present());
  EXPECT_EQ(read(other).at(1, 1).r, 255);

  // The shown image changes: so does the screen.
  draw_->target_set(card);
  draw_->clear(kRed, 1);
  draw_->target_reset();
  EXPECT_TRUE(frame());
  EXPECT_EQ(read(kNoImage).at(4, 4).r, 255);
  EXPECT_EQ(read(kNoImage).at(4, 4).b, 0);
}

TEST_F(SdlDrawTest, ImageChangedWithinAFrameShowsItsOldPictureWhereDrawnBefore) {
  const ImageId card = draw_->target_create(8, 8);
  draw_->target_set(card);
  draw_->clear(kBlue, 1);
  draw_->begin_frame();
  draw_->image(card, 0, 0, 1, 1, 0, kWhite, 1);
  draw_->target_set(card);
  draw_->clear(kRed, 1);
  draw_->target_reset();
  draw_->image(card, 32, 0, 1, 1, 0, kWhite, 1);
  EXPECT_TRUE(draw_->present());
  const Pixels p = read(kNoImage);
  EXPECT_EQ(p.at(4, 4).b, 255);
  EXPECT_EQ(p.at(36, 4).r, 255);
  EXPECT_EQ(p.at(36, 4).b, 0);
}

}  // namespace
}  // namespace pesten::testing
