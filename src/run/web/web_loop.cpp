#include "run/web/web_loop.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "core/game.h"
#include "frame/frame.h"
#include "platform/fireworks.h"
#include "platform/headless/frame_audio.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/text_dialog.h"
#include "run/autoplay.h"
#include "run/replay.h"
#include "run/sdl/window_frame.h"
#include "run/sdl/window_shown.h"
#include "run/state_json.h"
#include "run/web/web_page.h"
#include "window/window.h"
#include "window/window_events.h"

namespace pesten {
namespace {

constexpr const char* kAssetDir = "/assets";
constexpr const char* kDataDir = "/save";

// The objects of one run, made once the saved files are in place.
struct WebRun {
  SdlDraw draw;
  SdlRuntime runtime;
  std::unique_ptr<Audio> audio;
  Random random;
  TextDialog dialog;
  Fireworks fireworks;
  Game g;
  SdlInput input;
  AutoplayState autoplay_state;
  WindowShown shown;

  WebRun(SDL_Window* window, SDL_Renderer* renderer, int w, int h, const Options& o, bool scripted)
      : draw(renderer, kAssetDir, w, h, nullptr),
        runtime(window, renderer, draw, o.platform, o.data_dir.empty() ? kDataDir : o.data_dir),
        audio(make_audio(runtime, scripted)),
        random(o.seed),
        fireworks(random),
        g(runtime, draw, *audio, random, dialog, fireworks),
        autoplay_state(autoplay_for(startup_of(o))),
        // A scripted run draws every frame it is asked to, as a headless one does.
        shown(window, scripted) {}

  static Startup startup_of(const Options& o) {
    Startup s;
    s.match = o.match;
    s.players = o.players;
    s.rounds = o.rounds;
    return s;
  }
  // A scripted run keeps time by the sounds' lengths in frames, as a headless run does, so
  // that it plays the same frames; a player hears the sounds once the page is touched.
  static std::unique_ptr<Audio> make_audio(Runtime& runtime, bool scripted) {
    if (!scripted) {
      auto sdl_audio = std::make_unique<SdlAudio>();
      if (sdl_audio->ok()) return sdl_audio;
    }
    return std::make_unique<FrameAudio>(runtime);
  }
};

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
  Replay replay;
  long limit = -1;  // frames to run; -1 until the page is closed
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<WebRun> run;
  long frame = 0;
  double next_ms = 0;
  int page_w = 0, page_h = 0;
  FileStamp saved;  // game.ini as last written back
  int status = 0;
};

bool open_window(WebApp& app) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "pesten: cannot start SDL: %s\n", SDL_GetError());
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
    std::fprintf(stderr, "pesten: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

void start(WebApp& app) {
  int w = app.page_w, h = app.page_h;
  SDL_GetRendererOutputSize(app.renderer, &w, &h);
  app.run = std::make_unique<WebRun>(app.window, app.renderer, w, h, app.o,
                                     app.replay.last_frame() >= 0 || app.o.frames.has_value());
  SDL_StopTextInput();  // on only while the name dialog is open
  init(app.run->g, WebRun::startup_of(app.o));
  app.saved = stamp_of(app.run->runtime.data_dir() + "/game.ini");
}

// The page follows the browser window: a new size or orientation is the window's new size.
void follow_page(WebApp& app) {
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
  WebRun& r = *app.run;
  if (!app.o.screenshot.empty() && !r.draw.save_png(app.o.screenshot)) app.status = 1;
  if (!app.o.dump_state.empty()) {
    std::ofstream out(app.o.dump_state);
    out << dump_state(r.g).dump(2) << '\n';
    if (!out) app.status = 1;
  }
  tell_run_over(app.status);
}

void run_one_frame(WebApp& app) {
  WebRun& r = *app.run;
  Game& g = r.g;
  g.input.begin_frame();
  SdlInput::Outcome outcome;
  for (SDL_Event e; SDL_PollEvent(&e);) {
    r.input.handle(e, g.input, r.dialog, r.runtime, outcome);
    r.shown.handle(e);
  }
  // Escape and the browser's back gesture do what the phone's back key does.
  const bool back = std::exchange(page_state().back, false) ||
                    (!r.dialog.is_open() && g.input.key_press(Key::escape));
  if (back) {
    g.input.key_pressed[static_cast<int>(Key::backspace)] = true;
    g.input.key_pressed[static_cast<int>(Key::escape)] = false;
  }
  if (outcome.resized && r.runtime.sync_size()) window_resized(g);
  if (outcome.images_lost) window_images_lost(g);

  const std::vector<std::string> shots = apply_replay_frame(app.replay, app.frame, g, r.dialog);
  if (app.o.autoplay) autoplay(g, r.autoplay_state, g.input);
  const bool last = app.frame + 1 == app.limit;
  if (!shots.empty() || (last && !app.o.screenshot.empty())) r.draw.force_draw();
  run_window_frame(g, r.draw, r.shown, true, nullptr);
  for (const std::string& shot : shots)
    if (!r.draw.save_png(shot)) {
      std::fprintf(stderr, "pesten: cannot write the screenshot %s\n", shot.c_str());
      app.status = 1;
    }
  r.input.follow_dialog(r.dialog);
  keep_saved(app);
  ++app.frame;
}

void step(void* arg) {
  WebApp& app = *static_cast<WebApp*>(arg);
  if (!page_state().storage_ready) return;
  if (!app.run) {
    if (!open_window(app)) {
      emscripten_cancel_main_loop();
      tell_run_over(1);
      return;
    }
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
  if (app.frame == 1)
    EM_ASM({ console.log('pesten: first frame ' + Math.round(performance.now()) + ' ms'); });
  if (app.limit >= 0 && app.frame >= app.limit) finish(app);
}

}  // namespace

int run_web_app(const Options& o) {
  auto app = std::make_unique<WebApp>();
  app->o = o;
  if (!o.replay.empty()) {
    ReplayParse parsed = load_replay(o.replay);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "pesten: %s\n", parsed.error.c_str());
      tell_run_over(2);
      return 2;
    }
    app->replay = std::move(parsed.replay);
  }
  if (o.frames)
    app->limit = *o.frames;
  else if (app->replay.last_frame() >= 0)
    app->limit = app->replay.last_frame() + 2;
  mount_storage(o.data_dir.empty() ? kDataDir : o.data_dir);
  // The page lives as long as the tab: the run is never freed.
  emscripten_set_main_loop_arg(step, app.release(), 0, 0);
  return 0;
}

}  // namespace pesten
