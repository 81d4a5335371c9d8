#include "run/sdl/app_loop.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>

#include "core/translate.h"
#include "platform/asset_paths.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/leak_check.h"
#include "platform/sdl/raster_prefetch.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/window_bound.h"
#include "platform/sdl/x11_window.h"
#include "run/sdl/app_run.h"
#include "run/sdl/first_frame_sprites.h"
#include "window/window.h"

namespace pesten {
namespace {

// A window that was wanted and cannot be shown ends the run with the way out in the message.
std::string no_window(const Options& o, const std::string& reason) {
  return fill(o.headless
                  ? tr("cannot open a window: {1}")
                  : tr("cannot open a window: {1} (use --headless to run without a display)"),
              {reason});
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

// The window's way of drawing: which of the renderer's shortcuts it can take.
void set_up_drawing(SdlDraw& draw, const SdlSession& session, bool headless) {
  // Every drawn frame in full, to check that the partial redraws give the same pixels.
  if (const char* full = SDL_getenv("PESTEN_FULL_REDRAW"); full && *full && *full != '0')
    draw.set_partial_redraw(false);
  draw.set_full_frames_to_window(!headless);
  SDL_Window* shown_window = session.window;
  draw.set_window_keeps_frames(
      !headless && x11_keeps_back_buffer(session.window, session.renderer),
      [shown_window](int w, int h) { return x11_window_is(shown_window, w, h); });
}

// Frames until the run is over or the window is closed, at the game's rate on screen.
void run_frames(AppRun& run, bool headless) {
  FramePacer pacer;
  while (!run.over()) {
    const SdlInput::Outcome outcome = run.take_events();
    if (outcome.quit) break;
    run.play_frame(outcome);
    if (!headless) pacer.wait(run.runtime.frame_rate());
  }
}

// SDL started and the window open; an error message, empty when all went well. While the
// window opens, other cores work out which pictures the first frame draws and rasterize them.
// Not before SDL starts: it reads X's input method tables a character at a time, which takes
// several times as long once a second thread makes stdio lock every read.
std::string open_session(const Options& o, const std::string& data, SdlSession& session,
                         std::unique_ptr<RasterPrefetch>& prefetch) {
  std::string error = session.start(o);
  if (!error.empty()) return error;
  std::future<std::unique_ptr<RasterPrefetch>> prefetching =
      std::async(std::launch::async, [&, sprites = asset_dir() + "/sprites"] {
        return std::make_unique<RasterPrefetch>(sprites,
                                                first_frame_sprites(o, startup_of(o), data));
      });
  error = session.open_window(o);
  if (error.empty()) prefetch = prefetching.get();
  return error;
}

RunPlace place_of(const Options& o, const SdlSession& session, const std::string& data,
                  RasterPrefetch* prefetch) {
  RunPlace place;
  place.window = session.window;
  place.renderer = session.renderer;
  place.width = o.width;
  place.height = o.height;
  place.asset_dir = asset_dir();
  place.data_dir = data;
  place.prefetch = prefetch;
  place.scripted = o.headless;
  place.to_window = !o.headless;
  return place;
}

}  // namespace

int run_app(const Options& o, int, char**) {
  Replay replay;
  if (!read_replay(o, replay)) return 2;
  const std::string data = data_dir(o);
  SdlSession session;
  std::unique_ptr<RasterPrefetch> prefetch;
  if (const std::string error = open_session(o, data, session, prefetch); !error.empty()) {
    std::fprintf(stderr, "pesten: %s\n", error.c_str());
    return 1;
  }

  AppRun run(o, std::move(replay), place_of(o, session, data, prefetch.get()));
  set_up_drawing(run.draw, session, o.headless);
  run.start();
  // A window can be resized by dragging its border: its card art is rebuilt over a few
  // frames, and the first frame opens without it unless it shows a card. A headless run
  // draws it whole, as its screenshots read it.
  if (!o.headless && run.g.window)
    run.g.window->card_art.spread = run.g.window->card_art.lazy_first = true;
  run_frames(run, o.headless);
  run.finish();
  return run.status();
}

}  // namespace pesten
