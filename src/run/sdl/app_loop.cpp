// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/sdl/app_loop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>

#include "core/ini_store.h"
#include "core/translate.h"
#include "platform/asset_paths.h"
#include "platform/data_folder.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/leak_check.h"
#include "platform/sdl/raster_prefetch.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/window_bound.h"
#include "platform/sdl/x11_window.h"
#include "run/sdl/app_run.h"
#include "run/sdl/first_frame_sprites.h"
#include "run/sdl/window_place.h"
#include "window/settings.h"
#include "window/window.h"

namespace pesten {
namespace {

constexpr const char* kWindowClass = "pesten";
constexpr int kSmallestWindowW = 320, kSmallestWindowH = 400;
// Frames after which the window stands where the system placed it.
constexpr long kPlaceSettledFrames = 10;

// A window that was wanted and cannot be shown ends the run with the way out in the message.
std::string no_window(const Options& o, const std::string& reason) {
  return fill(o.headless
                  ? tr("Cannot open a window: {1}")
                  : tr("Cannot open a window: {1} (use --headless to run without a display)"),
              {reason});
}

// SDL, its window and renderer, torn down in the reverse order.
struct SdlSession {
  bool sdl = false, ttf = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  WindowPlace at;  // where the last run left the window; its size is already in the options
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
    // The class the menu entry's StartupWMClass names, and the entry's own name on Wayland.
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", kWindowClass);
    SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", "nl.pesten.Pesten");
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
    if (TTF_Init() != 0) return std::string("Cannot start SDL_ttf: ") + TTF_GetError();
    ttf = true;
    return "";
  }
  // The window and its renderer, once started.
  std::string open_window(const Options& o, const std::string& assets) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.headless) flags |= SDL_WINDOW_HIDDEN;
    int w = o.width, h = o.height;
    clamp_window_size(w, h, kLargestWindowSide);
    if (at.state == 1) flags |= SDL_WINDOW_MAXIMIZED;
    const bool placed = at.x != kNoPlace && at.y != kNoPlace;
    window = SDL_CreateWindow("Pesten", placed ? at.x : SDL_WINDOWPOS_CENTERED,
                              placed ? at.y : SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) return no_window(o, SDL_GetError());
    if (!o.headless) {
      if (SDL_Surface* icon = IMG_Load((assets + "/icon/pesten.svg").c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
      }
      // The smallest window the table is laid out for: a phone's width, a wide window's height.
      SDL_SetWindowMinimumSize(window, kSmallestWindowW, kSmallestWindowH);
    }
    std::string error;
    renderer = create_accelerated_renderer(window, error);
    // The renderer's own bound is known only once it is there.
    if (renderer && clamp_window_size(w, h, largest_window_side(renderer)))
      SDL_SetWindowSize(window, w, h);
    return error;
  }
};

std::string program_dir() {
  char* base = SDL_GetBasePath();
  std::string dir = base ? base : "./";
  SDL_free(base);
  return dir;
}

// Beside the program in a build tree, or in the installed data folder; nullopt when neither
// holds them, and the game would run a black table.
std::optional<std::string> asset_dir() {
  return find_asset_dir(program_dir());
}

// --data-dir, else the user's data folder, where SDL makes it; empty without a home folder.
std::string data_dir(const Options& o) {
  std::string dir = o.data_dir;
  if (dir.empty()) {
    // An empty XDG_DATA_HOME means the default folder; SDL would make "/pesten" of it.
    if (const char* xdg = SDL_getenv("XDG_DATA_HOME"); xdg && !*xdg) unsetenv("XDG_DATA_HOME");
    if (char* pref = SDL_GetPrefPath("", "pesten")) {
      dir = pref;
      SDL_free(pref);
    } else {
      // SDL could not make it: named as SDL names it, so the player is told which folder.
      const char* xdg = SDL_getenv("XDG_DATA_HOME");
      const char* home = SDL_getenv("HOME");
      if (xdg && *xdg)
        dir = std::string(xdg) + "/pesten";
      else if (home && *home)
        dir = std::string(home) + "/.local/share/pesten";
    }
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// Why this run can save nothing, in the words the player sees; empty when it can save.
std::string unsaved_reason(const std::string& dir, const FolderLock& lock) {
  if (dir.empty()) return tr("Cannot save the game: there is no home folder (HOME is not set)");
  if (lock.state() != FolderLock::State::unwritable) return "";
  // TRANSLATORS: {2} is the system's reason, as "Permission denied".
  return fill(tr("Cannot save the game: the folder {1} cannot be written ({2})"),
              {dir, lock.reason()});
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
void run_frames(AppRun& run, bool headless, PlaceFollower* follower, WindowPlace& opened) {
  FramePacer pacer;
  while (!run.over()) {
    const SdlInput::Outcome outcome = run.take_events();
    if (outcome.quit) break;
    run.play_frame(outcome);
    if (follower) {
      follower->follow(run.runtime.fullscreen());
      // Where the system puts the window while it is shown is where it opened.
      if (run.frame() <= kPlaceSettledFrames) opened = follower->place(run.runtime.fullscreen());
    }
    if (headless) continue;
    const int fps = run.runtime.frame_rate();
    pacer.wait(fps);
    // Nothing changes before input or the next timed event: sleep until then, the sound
    // device with the loop.
    const Rest rest =
        run.frame() > kPlaceSettledFrames ? plan_rest(run.frames_until_change(), fps) : Rest{};
    if (rest.timeout_ms == 0) continue;
    const auto slept_from = FramePacer::Clock::now();
    run.audio->rest(true);
    if (rest.timeout_ms < 0)
      SDL_WaitEvent(nullptr);
    else
      SDL_WaitEventTimeout(nullptr, rest.timeout_ms);
    run.audio->rest(false);
    run.skip_frames(frames_rested(FramePacer::Clock::now() - slept_from, fps, rest));
    pacer.restart();
  }
}

// SDL started and the window open; an error message, empty when all went well. While the
// window opens, other cores work out which pictures the first frame draws and rasterize them.
// Not before SDL starts: it reads X's input method tables a character at a time, which takes
// several times as long once a second thread makes stdio lock every read.
std::string open_session(const Options& o, const std::string& assets, const std::string& data,
                         SdlSession& session, std::unique_ptr<RasterPrefetch>& prefetch) {
  std::string error = session.start(o);
  if (!error.empty()) return error;
  std::future<std::unique_ptr<RasterPrefetch>> prefetching =
      std::async(std::launch::async, [&, sprites = assets + "/sprites"] {
        return std::make_unique<RasterPrefetch>(sprites,
                                                first_frame_sprites(o, startup_of(o), data));
      });
  error = session.open_window(o, assets);
  if (error.empty()) prefetch = prefetching.get();
  return error;
}

RunPlace place_of(const Options& o, const SdlSession& session, const std::string& assets,
                  const std::string& data, RasterPrefetch* prefetch) {
  RunPlace place;
  place.window = session.window;
  place.renderer = session.renderer;
  place.width = o.width;
  place.height = o.height;
  place.asset_dir = assets;
  place.data_dir = data;
  place.prefetch = prefetch;
  place.scripted = o.headless;
  place.to_window = !o.headless;
  return place;
}

}  // namespace

// The window's place that the last run saved, unless --size says otherwise; none for a
// headless run, which has no place on a screen.
WindowPlace saved_place(const Options& o, const std::string& data) {
  if (o.headless || o.size_given || data.empty()) return {};
  IniStore ini(data + "/game.ini");
  Window w;
  read_window_place(ini, w);
  WindowPlace p = place_of(w);
  if (p.w < kSmallestWindowW || p.h < kSmallestWindowH) p.w = p.h = 0;
  if (p.w == 0) p.x = p.y = kNoPlace;
  return p;
}

// The window's place for the next run, written only when this run moved, resized, maximised
// or turned it fullscreen: a run that left it as it opened leaves game.ini as it was.
void keep_place(AppRun& run, const PlaceFollower& follower, const WindowPlace& opened) {
  if (!follower.seen()) return;
  const WindowPlace now = follower.place(run.runtime.fullscreen());
  if (now == opened) return;
  Window& w = *run.g.window;
  w.place_x = now.x;
  w.place_y = now.y;
  w.place_w = now.w;
  w.place_h = now.h;
  w.place_state = now.state;
  save_window_place(run.g);
}

int run_app(const Options& given, int, char**) {
  Replay replay;
  if (!read_replay(given, replay)) return 2;
  const std::optional<std::string> assets = asset_dir();
  if (!assets) {
    std::fprintf(stderr, "%s\n",
                 fill(tr("Cannot find the game's pictures and fonts: no assets folder in {1}"),
                      {program_dir()})
                     .c_str());
    return 1;
  }
  const std::string data = data_dir(given);
  // Held until the run is over: a second copy on this folder would overwrite this one's deal.
  const FolderLock lock(data);
  if (lock.state() == FolderLock::State::busy) {
    std::fprintf(stderr, "%s\n", fill(tr("Pesten is already running (on {1})"), {data}).c_str());
    return 1;
  }
  Options o = given;
  SdlSession session;
  if (const WindowPlace saved = saved_place(given, data); saved.w > 0) {
    o.width = saved.w;
    o.height = saved.h;
    session.at = saved;
  }
  std::unique_ptr<RasterPrefetch> prefetch;
  if (const std::string error = open_session(o, *assets, data, session, prefetch); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }

  RunPlace place = place_of(o, session, *assets, data, prefetch.get());
  place.unsaved = unsaved_reason(data, lock);
  AppRun run(o, std::move(replay), place);
  set_up_drawing(run.draw, session, o.headless);
  if (session.at.state == 2) run.runtime.set_fullscreen(true);
  run.start();
  // A window can be resized by dragging its border: its card art is rebuilt over a few
  // frames, and the first frame opens without it unless it shows a card. A headless run
  // draws it whole, as its screenshots read it.
  if (!o.headless && run.g.window)
    run.g.window->card_art.spread = run.g.window->card_art.lazy_first = true;
  PlaceFollower follower(session.window);
  WindowPlace opened_place;
  run_frames(run, o.headless, o.headless || o.size_given ? nullptr : &follower, opened_place);
  if (!o.headless && !o.size_given && run.g.window) keep_place(run, follower, opened_place);
  // Closed at once in the player's eyes; the sound device and the drivers take a moment more.
  if (!o.headless) SDL_HideWindow(session.window);
  run.finish();
  return run.status();
}

}  // namespace pesten
