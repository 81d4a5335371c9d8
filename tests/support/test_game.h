// SPDX-License-Identifier: GPL-3.0-or-later
// A game without a window for tests: recorded drawing, frame-timed audio, a fixed seed and a
// fresh data folder of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/game.h"
#include "frame/frame.h"
#include "platform/fireworks.h"
#include "platform/headless/frame_audio.h"
#include "platform/headless/headless_runtime.h"
#include "platform/headless/recording_draw.h"
#include "platform/text_dialog.h"

namespace pesten::testing {

// A new empty folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

struct TestGame {
  explicit TestGame(int w = 800, int h = 480, PlatformKind kind = PlatformKind::desktop,
                    std::uint64_t seed = 1);
  TempDir dir;
  HeadlessRuntime runtime;
  RecordingDraw draw;
  FrameAudio audio{runtime};
  Random random;
  TextDialog dialog;
  Fireworks fireworks{random};
  Game game;

  // Runs one frame with the given input edges already set in game.input.
  void frame();
  void frames(int n);
  // Input helpers for the next frame.
  void press(double x, double y);
  void release(double x, double y);
  void key(Key k);
  std::string read_ini() const;
  void write_ini(const std::string& text) const;
};

}  // namespace pesten::testing
