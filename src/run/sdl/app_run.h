// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up and the frame body that the desktop and the browser share: the services and the
// game, made once the window is there, then one frame at a time and the files asked for after
// the last. Each platform keeps only its own: opening the window, pacing, its extra keys.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "core/game.h"
#include "frame/frame.h"
#include "platform/fireworks.h"
#include "platform/sdl/raster_prefetch.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/text_dialog.h"
#include "run/autoplay.h"
#include "run/options.h"
#include "run/perf_report.h"
#include "run/replay.h"
#include "run/sdl/window_shown.h"

namespace pesten {

// What the command line asks of the first frame.
Startup startup_of(const Options& o);

// The --replay file, read in full before anything starts; false, with the error printed, for
// a bad one.
bool read_replay(const Options& o, Replay& replay);

// Where a run draws and keeps its files, as the platform opened them.
struct RunPlace {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;  // the window's size, should the renderer not say its own
  std::string asset_dir, data_dir;
  RasterPrefetch* prefetch = nullptr;  // the first frame's pictures, if rasterized ahead
  // Every frame drawn and time kept by the sounds' lengths in frames, so that the run plays
  // the same frames wherever it runs (a headless run, a scripted page); it ends by itself.
  bool scripted = false;
  bool to_window = true;   // the drawn frames go to a window on screen
  double pixel_ratio = 1;  // window pixels to a CSS pixel, where the platform tells it
  // Why nothing this run does can be saved ("Cannot save the game: ..."); empty when it can.
  std::string unsaved;
};

class AppRun {
 public:
  AppRun(const Options& o, Replay replay, const RunPlace& place);
  AppRun(const AppRun&) = delete;
  AppRun& operator=(const AppRun&) = delete;

  // The start-up sequence, once the platform has set up the drawing.
  void start();
  // This frame's events so far: the input, the dialog and the window's visibility take them.
  SdlInput::Outcome take_events();
  // The rest of a frame: the window's changes, the scripted and simulated input, the frame,
  // and the screenshots it asked for.
  void play_frame(const SdlInput::Outcome& outcome);
  // After the last frame: the screenshot, the timings and the objects' state asked for.
  void finish();

  // Frames until the run would change by itself (core/rest.h). 0 unless real time drives it
  // (a window; no frame count, replay or autoplay left to play), its last frame drew nothing
  // new and the drawing owes nothing to the frames to come.
  long frames_until_change() const;
  // The frames a loop slept through, counted as run.
  void skip_frames(long frames);

  bool over() const { return limit_ >= 0 && frame_ >= limit_; }
  long frame() const { return frame_; }
  int status() const { return status_; }

  // Declared in the order they are made: each is handed those before it.
  Options o;
  SdlDraw draw;
  SdlRuntime runtime;
  std::unique_ptr<Audio> audio;
  Random random;
  TextDialog dialog;
  Fireworks fireworks;
  Game g;
  SdlInput input;
  WindowShown shown;

 private:
  bool to_window_;
  std::string unsaved_;
  Replay replay_;
  long limit_;  // frames to run; -1 until the window is closed
  long frame_ = 0;
  bool drew_last_ = true;  // the last frame reached the GPU
  AutoplayState autoplay_;
  std::unique_ptr<PerfReport> perf_;
  int status_ = 0;
};

}  // namespace pesten
