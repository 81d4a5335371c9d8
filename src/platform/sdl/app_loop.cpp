/*
 * Runs the game for a set number of frames without a window, 60 unless the options say otherwise.
 * The runtime, drawing, audio and dialog objects are declared before the Game built on them, so
 * they are destroyed after it.
 */
#include "platform/sdl/app_loop.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/frame.h"
#include "app/game.h"
#include "app/state_json.h"
#include "platform/fireworks.h"
#include "platform/frame_audio.h"
#include "platform/headless_runtime.h"
#include "platform/recording_draw.h"
#include "platform/text_dialog.h"

namespace pesten {

// A first loop without a window; the SDL window, renderer and input replace it.
int run_app(const Options& o, int, char**) {
  std::string dir = o.data_dir;
  if (dir.empty()) {
    // The returned string has to be given back with SDL_free, and is null on failure, which falls
    // back to the working directory.
    char* pref = SDL_GetPrefPath("", "pesten");
    dir = pref ? pref : ".";
    SDL_free(pref);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  }
  std::filesystem::create_directories(dir);
  HeadlessRuntime runtime(o.width, o.height, o.platform, dir);
  RecordingDraw draw;
  draw.recording = false;
  FrameAudio audio(runtime);
  Random random(o.seed);
  TextDialog dialog;
  Fireworks fireworks(random);
  Game g(runtime, draw, audio, random, dialog, fireworks);
  init(g);
  const long frames = o.frames.value_or(60);
  for (long i = 0; i < frames; ++i) {
    g.input.begin_frame();
    run_frame(g);
  }
  // Written once after the last frame, so a run of 0 frames dumps the state init left.
  if (!o.dump_state.empty()) std::ofstream(o.dump_state) << dump_state(g).dump(2) << '\n';
  return 0;
}

}  // namespace pesten
