#include "run/sdl/app_loop.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>

#include "core/game.h"
#include "frame/frame.h"
#include "platform/asset_paths.h"
#include "platform/fireworks.h"
#include "platform/headless/frame_audio.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/leak_check.h"
#include "platform/sdl/raster_prefetch.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/window_bound.h"
#include "platform/sdl/x11_window.h"
#include "platform/text_dialog.h"
#include "run/autoplay.h"
#include "run/json_text.h"
#include "run/perf_report.h"
#include "run/replay.h"
#include "run/sdl/first_frame_sprites.h"
#include "run/sdl/window_frame.h"
#include "run/sdl/window_shown.h"
#include "run/state_json.h"
#include "window/card_art.h"
#include "window/window.h"
#include "window/window_events.h"

namespace pesten {
namespace {

// A headless run without --frames and without a replay runs one second of game time.
constexpr long kHeadlessDefaultFrames = 60;

// A window that was wanted and cannot be shown ends the run with the way out in the message.
std::string no_window(const Options& o, const std::string& reason) {
  return "cannot open a window: " + reason +
         (o.headless ? "" : " (use --headless to run without a display)");
}

// SDL, its window and renderer, torn down in the reverse order.
struct SdlSession {
  bool sdl = false, ttf = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~SdlSession() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttf) TTF_Quit();
    if (sdl) SDL_Quit();
  }
  // SDL and SDL_ttf started; an error message, empty when all went well.
  std::string start(const Options& o) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Real pixels on high-DPI screens (other systems take SDL_WINDOW_ALLOW_HIGHDPI).
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (o.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    keep_gl_drivers_loaded();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return no_window(o, SDL_GetError());
    sdl = true;
    if (!o.headless) {
      const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
      const char* x11 = SDL_getenv("DISPLAY");
      const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
      const std::string unseen =
          unseen_window_reason({SDL_GetCurrentVideoDriver(), requested ? requested : "",
                                x11 ? x11 : "", wayland ? wayland : ""});
      if (!unseen.empty()) return no_window(o, unseen);
      // Without a sound device the game plays on in silence; SdlAudio says why.
      SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    if (TTF_Init() != 0) return std::string("cannot start SDL_ttf: ") + TTF_GetError();
    ttf = true;
    return "";
  }
  // The window and its renderer, once started.
  std::string open_window(const Options& o) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.headless) flags |= SDL_WINDOW_HIDDEN;
    int w = o.width, h = o.height;
    clamp_window_size(w, h, kLargestWindowSide);
    window =
        SDL_CreateWindow("Pesten", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) return no_window(o, SDL_GetError());
    std::string error;
    renderer = create_accelerated_renderer(window, error);
    // The renderer's own bound is known only once it is there.
    if (renderer && clamp_window_size(w, h, largest_window_side(renderer)))
      SDL_SetWindowSize(window, w, h);
    return error;
  }
};

// Beside the program in a build tree, or in the installed data folder.
std::string asset_dir() {
  char* base = SDL_GetBasePath();
  std::string dir = base ? base : "./";
  SDL_free(base);
  return find_asset_dir(dir).value_or(dir + "assets");
}

std::string data_dir(const Options& o) {
  std::string dir = o.data_dir;
  if (dir.empty()) {
    char* pref = SDL_GetPrefPath("", "pesten");
    dir = pref ? pref : ".";
    SDL_free(pref);
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

Startup startup_of(const Options& o) {
  Startup s;
  s.match = o.match;
  s.players = o.players;
  s.rounds = o.rounds;
  s.deal = o.deal;
  return s;
}

// Frames to run: --frames, else a headless run lasts until its replay is over.
long frame_limit(const Options& o, const Replay& replay) {
  if (o.frames) return *o.frames;
  if (!o.headless) return -1;  // until the window is closed
  if (replay.last_frame() >= 0) return replay.last_frame() + 2;
  return kHeadlessDefaultFrames;
}

bool save_png_reporting(SdlDraw& draw, const std::string& path) {
  if (draw.save_png(path)) return true;
  std::fprintf(stderr, "pesten: cannot write the screenshot %s\n", path.c_str());
  return false;
}

// The card atlas as the first frame left it.
bool save_atlas(Game& g, SdlDraw& draw, const std::string& path) {
  finish_card_art(g);
  if (!g.window || !draw.image_exists(g.window->sprite_cards)) {
    std::fprintf(stderr, "pesten: no card atlas after the first frame\n");
    return false;
  }
  if (draw.save_image_png(g.window->sprite_cards, path)) return true;
  std::fprintf(stderr, "pesten: cannot write the atlas %s\n", path.c_str());
  return false;
}

}  // namespace

int run_app(const Options& o, int, char**) {
  Replay replay;
  if (!o.replay.empty()) {
    ReplayParse parsed = load_replay(o.replay);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "pesten: %s\n", parsed.error.c_str());
      return 2;
    }
    replay = std::move(parsed.replay);
  }

  const Startup startup = startup_of(o);
  const std::string data = data_dir(o);
  SdlSession session;
  std::string error = session.start(o);
  // While the window opens, other cores work out which pictures the first frame draws and
  // rasterize them. Not before SDL starts: it reads X's input method tables a character at a
  // time, which takes several times as long once a second thread makes stdio lock every read.
  std::future<std::unique_ptr<RasterPrefetch>> prefetching;
  if (error.empty())
    prefetching = std::async(std::launch::async, [&, sprites = asset_dir() + "/sprites"] {
      return std::make_unique<RasterPrefetch>(sprites, first_frame_sprites(o, startup, data));
    });
  if (error.empty()) error = session.open_window(o);
  if (!error.empty()) {
    std::fprintf(stderr, "pesten: %s\n", error.c_str());
    return 1;
  }
  const std::unique_ptr<RasterPrefetch> prefetch = prefetching.get();
  SDL_StopTextInput();  // on only while the name dialog is open
  int out_w = o.width, out_h = o.height;
  SDL_GetRendererOutputSize(session.renderer, &out_w, &out_h);

  int status = 0;
  {
    SdlDraw draw(session.renderer, asset_dir(), out_w, out_h, prefetch.get());
    // Every drawn frame in full, to check that the partial redraws give the same pixels.
    if (const char* full = SDL_getenv("PESTEN_FULL_REDRAW"); full && *full && *full != '0')
      draw.set_partial_redraw(false);
    draw.set_full_frames_to_window(!o.headless);
    SDL_Window* shown_window = session.window;
    draw.set_window_keeps_frames(
        !o.headless && x11_keeps_back_buffer(session.window, session.renderer),
        [shown_window](int w, int h) { return x11_window_is(shown_window, w, h); });
    SdlRuntime runtime(session.window, session.renderer, draw, o.platform, data);
    std::unique_ptr<Audio> audio;
    if (!o.headless) {
      auto sdl_audio = std::make_unique<SdlAudio>();
      if (sdl_audio->ok()) audio = std::move(sdl_audio);
    }
    // Without a device the table keeps time by the sounds' lengths in frames.
    if (!audio) audio = std::make_unique<FrameAudio>(runtime);
    Random random(o.seed);
    TextDialog dialog;
    Fireworks fireworks(random);
    Game g(runtime, draw, *audio, random, dialog, fireworks);
    SdlInput input;
    AutoplayState autoplay_state = autoplay_for(startup);
    FramePacer pacer;
    WindowShown shown(session.window, o.headless);
    std::unique_ptr<PerfReport> perf;
    if (!o.perf.empty()) perf = std::make_unique<PerfReport>();

    init(g, startup);
    // A window can be resized by dragging its border: its card art is rebuilt over a few
    // frames, and the first frame opens without it unless it shows a card. A headless run
    // draws it whole, as its screenshots read it.
    if (!o.headless && g.window) g.window->card_art.spread = g.window->card_art.lazy_first = true;
    const long limit = frame_limit(o, replay);
    for (long frame = 0; limit < 0 || frame < limit; ++frame) {
      g.input.begin_frame();
      SdlInput::Outcome outcome;
      for (SDL_Event e; SDL_PollEvent(&e);) {
        input.handle(e, g.input, dialog, runtime, outcome);
        shown.handle(e);
      }
      if (outcome.quit) break;
      const bool resized = outcome.resized && runtime.sync_size();
      if (resized) window_resized(g);
      if (outcome.images_lost) window_images_lost(g);

      const std::vector<std::string> shots = apply_replay_frame(replay, frame, g, dialog);
      if (o.autoplay) autoplay(g, autoplay_state, g.input);

      // A screenshot shows a frame that was really drawn.
      if (!shots.empty() || (frame + 1 == limit && !o.screenshot.empty())) draw.force_draw();
      run_window_frame(g, draw, shown, !o.headless, perf.get());

      for (const std::string& shot : shots)
        if (!save_png_reporting(draw, shot)) status = 1;
      if (frame == 0 && !o.atlas.empty() && !save_atlas(g, draw, o.atlas)) status = 1;
      input.follow_dialog(dialog);
      if (!o.headless) pacer.wait(runtime.frame_rate());
    }

    if (!o.screenshot.empty() && !save_png_reporting(draw, o.screenshot)) status = 1;
    if (perf && !perf->write(o.perf)) {
      std::fprintf(stderr, "pesten: cannot write %s\n", o.perf.c_str());
      status = 1;
    }
    if (!o.dump_state.empty()) {
      std::ofstream out(o.dump_state);
      out << json_text(dump_state(g), 2) << '\n';
      if (!out) {
        std::fprintf(stderr, "pesten: cannot write %s\n", o.dump_state.c_str());
        status = 1;
      }
    }
  }
  return status;
}

}  // namespace pesten
