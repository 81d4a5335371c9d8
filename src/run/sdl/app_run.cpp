// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/sdl/app_run.h"

#include <cstdio>
#include <fstream>
#include <utility>

#include "core/translate.h"
#include "frame/frame_rest.h"
#include "platform/headless/frame_audio.h"
#include "platform/sdl/sdl_audio.h"
#include "run/json_text.h"
#include "run/sdl/window_frame.h"
#include "run/state_json.h"
#include "table/save_report.h"
#include "window/card_art.h"
#include "window/window.h"
#include "window/window_events.h"

namespace pesten {
namespace {

// A run that ends by itself without --frames and without a replay runs one second of game time.
constexpr long kUnscriptedFrames = 60;

// Frames to run: --frames, else a run that ends by itself lasts until its replay is over.
long frame_limit(const Options& o, const Replay& replay, bool ends_by_itself) {
  if (o.frames) return *o.frames;
  if (!ends_by_itself) return -1;  // until the window is closed
  if (replay.last_frame() >= 0) return replay.last_frame() + 2;
  return kUnscriptedFrames;
}

// The renderer's size in pixels, which on a high-DPI screen is more than the window's.
SDL_Point output_size(const RunPlace& place) {
  SDL_Point size{place.width, place.height};
  SDL_GetRendererOutputSize(place.renderer, &size.x, &size.y);
  return size;
}

// A run that is not scripted plays its sounds, if there is a device for them.
std::unique_ptr<Audio> make_audio(Runtime& runtime, bool scripted) {
  if (!scripted) {
    auto sdl_audio = std::make_unique<SdlAudio>(runtime);
    if (sdl_audio->ok()) return sdl_audio;
  }
  // Without a device the table keeps time by the sounds' lengths in frames.
  return std::make_unique<FrameAudio>(runtime);
}

bool save_png_reporting(SdlDraw& draw, const std::string& path) {
  if (draw.save_png(path)) return true;
  std::fprintf(stderr, "%s\n", fill(tr("Cannot write the screenshot {1}"), {path}).c_str());
  return false;
}

// The card atlas as the first frame left it.
bool save_atlas(Game& g, SdlDraw& draw, const std::string& path) {
  finish_card_art(g);
  if (!g.window || !draw.image_exists(g.window->sprite_cards)) {
    std::fprintf(stderr, "%s\n", tr("Cannot write the atlas: there is none after the first frame"));
    return false;
  }
  if (draw.save_image_png(g.window->sprite_cards, path)) return true;
  std::fprintf(stderr, "%s\n", fill(tr("Cannot write the atlas {1}"), {path}).c_str());
  return false;
}

bool save_state(const Game& g, const std::string& path) {
  std::ofstream out(path);
  out << json_text(dump_state(g), 2) << '\n';
  if (out) return true;
  std::fprintf(stderr, "%s\n", fill(tr("Cannot write {1}"), {path}).c_str());
  return false;
}

}  // namespace

Startup startup_of(const Options& o) {
  Startup s;
  s.match = o.match;
  s.players = o.players;
  s.rounds = o.rounds;
  s.deal = o.deal;
  return s;
}

bool read_replay(const Options& o, Replay& replay) {
  if (o.replay.empty()) return true;
  ReplayParse parsed = load_replay(o.replay);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "Cannot play the replay %s\n", parsed.error.c_str());
    return false;
  }
  replay = std::move(parsed.replay);
  return true;
}

AppRun::AppRun(const Options& options, Replay replay, const RunPlace& place)
    : o(options),
      draw(place.renderer, place.asset_dir, output_size(place).x, output_size(place).y,
           place.prefetch),
      runtime(place.window, place.renderer, draw, o.platform, place.data_dir),
      audio(make_audio(runtime, place.scripted)),
      random(o.seed),
      fireworks(random),
      g(runtime, draw, *audio, random, dialog, fireworks),
      shown(place.window, place.scripted),
      to_window_(place.to_window),
      unsaved_(place.unsaved),
      replay_(std::move(replay)),
      limit_(frame_limit(o, replay_, place.scripted)),
      autoplay_(autoplay_for(startup_of(o))) {
  if (!o.perf.empty()) perf_ = std::make_unique<PerfReport>();
  runtime.set_pixel_ratio(place.pixel_ratio);
}

void AppRun::start() {
  SDL_StopTextInput();  // on only while the name dialog is open
  if (!unsaved_.empty()) keep_nothing(g);
  init(g, startup_of(o));
  if (!unsaved_.empty()) {
    std::fprintf(stderr, "%s\n", unsaved_.c_str());
    show_on_top(g, [text = unsaved_] { return text; });
  }
}

SdlInput::Outcome AppRun::take_events() {
  g.input.begin_frame();
  SdlInput::Outcome outcome;
  for (SDL_Event e; SDL_PollEvent(&e);) {
    input.handle(e, g.input, dialog, runtime, outcome);
    shown.handle(e);
  }
  return outcome;
}

void AppRun::play_frame(const SdlInput::Outcome& outcome) {
  if (outcome.resized && runtime.sync_size()) window_resized(g);
  if (outcome.images_lost) window_images_lost(g);

  const std::vector<std::string> shots = apply_replay_frame(replay_, frame_, g, dialog);
  if (o.autoplay) autoplay(g, autoplay_, g.input);

  // A screenshot shows a frame that was really drawn.
  if (!shots.empty() || (frame_ + 1 == limit_ && !o.screenshot.empty())) draw.force_draw();
  const long drawn = draw.frames_drawn();
  run_window_frame(g, draw, shown, to_window_, perf_.get());
  drew_last_ = draw.frames_drawn() != drawn;

  for (const std::string& shot : shots)
    if (!save_png_reporting(draw, shot)) status_ = 1;
  if (frame_ == 0 && !o.atlas.empty() && !save_atlas(g, draw, o.atlas)) status_ = 1;
  input.follow_dialog(dialog);
  ++frame_;
}

long AppRun::frames_until_change() const {
  const bool real_time = to_window_ && limit_ < 0 && !o.autoplay && frame_ > replay_.last_frame();
  if (!real_time || drew_last_ || !draw.settled()) return 0;
  return pesten::frames_until_change(g);
}

void AppRun::skip_frames(long frames) {
  if (frames <= 0) return;
  frame_ += frames;
  skip_quiet_frames(g, frames);
}

void AppRun::finish() {
  if (!o.screenshot.empty() && !save_png_reporting(draw, o.screenshot)) status_ = 1;
  if (perf_ && !perf_->write(o.perf)) {
    std::fprintf(stderr, "%s\n", fill(tr("Cannot write {1}"), {o.perf}).c_str());
    status_ = 1;
  }
  if (!o.dump_state.empty() && !save_state(g, o.dump_state)) status_ = 1;
}

}  // namespace pesten
