// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game drawn by the real SDL renderer on the offscreen driver, with the game's own
// assets: for pixel tests of what the game draws and for screenshots.
#pragma once

#include <memory>
#include <string>

#include "core/game.h"
#include "platform/fireworks.h"
#include "platform/headless/frame_audio.h"
#include "platform/headless/headless_runtime.h"
#include "platform/text_dialog.h"
#include "sdl/sdl_fixture.h"
#include "table/gameplay.h"
#include "values/match_kind.h"

namespace pesten::testing {

class SdlGameTest : public SdlDrawTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A game in a w x h window with its settings object created; no menu, no deal.
  void open(int w, int h, std::uint64_t seed = 1, PlatformKind kind = PlatformKind::desktop);
  // Changes the window's size as the platform layer does: the view and the screen follow.
  void resize(int w, int h);
  // The same through the window-resized event, which keeps the card images if it can.
  void resize_by_event(int w, int h);
  // One whole frame, drawn and presented.
  void frame();
  void frames(int n);
  // Only the draw phase, presented: the state stays as the test set it.
  void draw_only();
  // Starts a match and deals `cards` to every seat with the table's own dealing, without
  // waiting for the sounds and flights.
  Gameplay& deal(MatchKind kind, int players, int cards);
  // Saves the last presented frame as NAME.png under the build folder's screenshots/.
  void screenshot(const std::string& name);

  Game& g() { return *game_; }
  SdlDraw& draw() { return *draw_; }

  TempDir data_;
  std::unique_ptr<HeadlessRuntime> runtime_;
  std::unique_ptr<FrameAudio> audio_;
  std::unique_ptr<Random> random_;
  TextDialog dialog_;
  std::unique_ptr<Fireworks> fireworks_;
  std::unique_ptr<Game> game_;
};

}  // namespace pesten::testing
