// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl/sdl_game.h"

#include <filesystem>

#include "frame/frame.h"
#include "match/gamecontrol.h"
#include "match/start_match.h"
#include "support/build_paths.h"
#include "support/table_cases.h"
#include "table/table_cards.h"
#include "window/window.h"
#include "window/window_events.h"

namespace pesten::testing {

// Runs a whole game on the suite's renderer with a headless runtime and frame-counted audio. A
// test calls open first, since the other helpers dereference the objects it makes; then it deals,
// resizes or steps frames, and reads or saves what was presented.
void SdlGameTest::SetUp() {
  SdlDrawTest::SetUp();
}

void SdlGameTest::TearDown() {
  // The game's images belong to the drawing layer: free the game first.
  game_.reset();
  SdlDrawTest::TearDown();
}

void SdlGameTest::open(int w, int h, std::uint64_t seed, PlatformKind kind) {
  // On a second open the old game goes first, because the lines below replace the objects it was
  // built on.
  game_.reset();
  // Takes the place of the layer from SdlDrawTest::SetUp, whose sprites folder starts empty.
  draw_ = std::make_unique<SdlDraw>(renderer_, testing::build_dir() + "/assets", w, h);
  runtime_ = std::make_unique<HeadlessRuntime>(w, h, kind, data_.path());
  audio_ = std::make_unique<FrameAudio>(*runtime_);
  random_ = std::make_unique<Random>(seed);
  // Shares the game's generator, so one seed governs both.
  fireworks_ = std::make_unique<Fireworks>(*random_);
  game_ = std::make_unique<Game>(*runtime_, *draw_, *audio_, *random_, dialog_, *fireworks_);
  create_window(*game_);
}

void SdlGameTest::resize(int w, int h) {
  // Runtime and screen both have the new size before the game is told to lay itself out again.
  runtime_->set_window_size(w, h);
  draw_->resize_screen(w, h);
  resize_window(*game_);
}

void SdlGameTest::resize_by_event(int w, int h) {
  runtime_->set_window_size(w, h);
  draw_->resize_screen(w, h);
  window_resized(*game_);
}

void SdlGameTest::frame() {
  draw_->begin_frame();
  run_frame(*game_);
  draw_->present();
  // Comes last, so input a test sets before frame() is seen by this frame and its key presses do
  // not carry into the next.
  game_->input.begin_frame();
}

void SdlGameTest::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void SdlGameTest::draw_only() {
  draw_->begin_frame();
  draw_frame(*game_);
  draw_->present();
}

void SdlGameTest::screenshot(const std::string& name) {
  const std::string dir = testing::build_dir() + "/screenshots";
  std::filesystem::create_directories(dir);
  // Fails when nothing has been presented yet, so call frame or draw_only first.
  EXPECT_TRUE(draw_->save_png(dir + "/" + name + ".png")) << name;
}

Gameplay& SdlGameTest::deal(MatchKind kind, int players, int cards) {
  return deal_now(g(), kind, players, cards);
}

}  // namespace pesten::testing
