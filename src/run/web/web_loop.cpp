// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/web/web_loop.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "core/game.h"
#include "core/input.h"
#include "platform/sdl/sdl_input.h"
#include "run/autoplay.h"
#include "run/options.h"
#include "run/replay.h"
#include "run/sdl/app_run.h"
#include "run/web/web_page.h"
#include "window/window.h"

namespace pesten {
namespace {

constexpr const char* kAssetDir = "/assets";
constexpr const char* kDataDir = "/save";

std::string data_dir(const Options& o) {
  return o.data_dir.empty() ? kDataDir : o.data_dir;
}

// The size and time of the file the game saves into, to see that it was written.
struct FileStamp {
  long long size = -1, mtime_ns = -1;
  bool operator==(const FileStamp&) const = default;
};
FileStamp stamp_of(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {static_cast<long long>(st.st_size),
          static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

struct WebApp {
  Options o;
  Replay replay;  // until the run takes it
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<AppRun> run;
  double next_ms = 0;
  int page_w = 0, page_h = 0;
  FileStamp saved;    // game.ini as last written back
  int at_table = -1;  // as the page was last told; -1 before the first frame
};

bool open_window(WebApp& app) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "Cannot start SDL: %s\n", SDL_GetError());
    return false;
  }
  app.page_w = page_width();
  app.page_h = page_height();
  // At the device's pixel density: the canvas has real pixels, the page CSS pixels.
  app.window =
      SDL_CreateWindow("Pesten", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, app.page_w,
                       app.page_h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (app.window) app.renderer = SDL_CreateRenderer(app.window, -1, SDL_RENDERER_ACCELERATED);
  if (!app.renderer) {
    std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

void start(WebApp& app) {
  RunPlace place;
  place.window = app.window;
  place.renderer = app.renderer;
  place.width = app.page_w;
  place.height = app.page_h;
  place.pixel_ratio = emscripten_get_device_pixel_ratio();
  place.asset_dir = kAssetDir;
  place.data_dir = data_dir(app.o);
  // A scripted run plays the frames a headless one does; a player hears the sounds once the
  // page is touched.
  place.scripted = app.replay.last_frame() >= 0 || app.o.frames.has_value();
  app.run = std::make_unique<AppRun>(app.o, std::move(app.replay), place);
  app.run->start();
  // The page is a window that can be resized, as a desktop's is: its card art is rebuilt over a
  // few frames, and the first frame opens without it unless it shows a card. A scripted run
  // draws it whole, as its screenshots read it.
  if (!place.scripted && app.run->g.window) {
    CardArt& art = app.run->g.window->card_art;
    art.spread = art.lazy_first = true;
  }
  app.saved = stamp_of(app.run->runtime.data_dir() + "/game.ini");
}

// The page follows the browser window: a new size or orientation is the window's new size.
void follow_page(WebApp& app) {
  app.run->runtime.set_pixel_ratio(emscripten_get_device_pixel_ratio());
  const int w = page_width(), h = page_height();
  if (w == app.page_w && h == app.page_h) return;
  app.page_w = w;
  app.page_h = h;
  SDL_SetWindowSize(app.window, w, h);
}

// Written back after every change, as the desktop writes game.ini after every card.
void keep_saved(WebApp& app) {
  const FileStamp now = stamp_of(app.run->runtime.data_dir() + "/game.ini");
  if (now == app.saved) return;
  app.saved = now;
  save_storage();
}

void finish(WebApp& app) {
  emscripten_cancel_main_loop();
  app.run->finish();
  tell_run_over(app.run->status());
}

// Escape and the browser's back gesture do what the phone's back key does.
void take_back_gesture(AppRun& run) {
  InputState& in = run.g.input;
  const bool back = std::exchange(page_state().back, false) ||
                    (!run.dialog.is_open() && in.key_press(Key::escape));
  if (!back) return;
  in.key_pressed[static_cast<int>(Key::backspace)] = true;
  in.key_pressed[static_cast<int>(Key::escape)] = false;
}

// The page keeps a history entry for the browser's Back while a deal is on the table.
void tell_where(WebApp& app) {
  const int at_table = app.run->g.gameplay != nullptr ? 1 : 0;
  if (at_table == app.at_table) return;
  app.at_table = at_table;
  tell_at_table(at_table != 0);
}

void run_one_frame(WebApp& app) {
  AppRun& run = *app.run;
  const SdlInput::Outcome outcome = run.take_events();
  take_back_gesture(run);
  run.play_frame(outcome);
  keep_saved(app);
  tell_where(app);
}

void step(void* arg) {
  WebApp& app = *static_cast<WebApp*>(arg);
  // The window and its GL context open while the browser still reads the saved files.
  if (!app.window && !open_window(app)) {
    emscripten_cancel_main_loop();
    tell_run_over(1);
    return;
  }
  if (!page_state().storage_ready) return;
  if (!app.run) {
    start(app);
    app.next_ms = emscripten_get_now();
  }
  // The browser's frames may come faster than the game's: those in between draw nothing.
  const double now = emscripten_get_now();
  if (now + 2.0 < app.next_ms) return;
  app.next_ms += 1000.0 / app.run->runtime.frame_rate();
  if (app.next_ms < now) app.next_ms = now;  // after a stall, no catching up

  follow_page(app);
  run_one_frame(app);
  if (app.run->frame() == 1)
    EM_ASM({
      console.log('pesten: first frame ' + Math.round(performance.now()) + ' ms');
      if (Module.pestenFirstFrame) Module.pestenFirstFrame();
    });
  if (app.run->over()) finish(app);
}

WebApp* the_app = nullptr;

}  // namespace

int run_web_app(const Options& o) {
  auto app = std::make_unique<WebApp>();
  the_app = app.get();
  app->o = o;
  if (!read_replay(o, app->replay)) {
    tell_run_over(2);
    return 2;
  }
  mount_storage(data_dir(o));
  // The page lives as long as the tab: the run is never freed.
  emscripten_set_main_loop_arg(step, app.release(), 0, 0);
  return 0;
}

}  // namespace pesten

// The topmost screen, where the autoplayer would tap on it now in the page's CSS pixels, and
// the frame: "table 180 520 940", "menu -1 -1 12" (nothing to tap yet). Lets a browser test
// play by touch alone, finding its cards as a player would.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pesten_web_tap_hint() {
  using namespace pesten;
  static std::string hint;
  if (!the_app || !the_app->run) return "none -1 -1 0";
  const AppRun& run = *the_app->run;
  const Game& g = run.g;
  const char* screen = g.help          ? "help"
                       : g.menu        ? "menu"
                       : g.score_board ? "score_board"
                       : g.gameplay    ? "table"
                                       : "none";
  AutoplayState state = autoplay_for(startup_of(run.o));
  InputState in = g.input;
  in.pressed = false;
  autoplay(g, state, in);
  int x = -1, y = -1;
  if (in.pressed) {
    x = static_cast<int>(in.pointer_x * the_app->page_w / run.runtime.width());
    y = static_cast<int>(in.pointer_y * the_app->page_h / run.runtime.height());
  }
  hint = std::string(screen) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
         std::to_string(g.frame);
  return hint.c_str();
}
