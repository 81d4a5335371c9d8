// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks, not tests: run with
//   build/pesten_tests --gtest_also_run_disabled_tests --gtest_filter='RenderBenchmark.*'
// They print the CPU and wall time of a table frame and of rebuilding the size-dependent
// images.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "frame/frame.h"
#include "match/gamecontrol.h"
#include "match/start_match.h"
#include "sdl/sdl_game.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/table_cards.h"
#include "window/window.h"

namespace pesten::testing {
namespace {

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double wall_ms() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct Timing {
  double cpu = 0, wall = 0;
};

template <class F>
Timing time_of(int runs, F&& f) {
  const double c0 = cpu_ms(), w0 = wall_ms();
  for (int i = 0; i < runs; ++i) f();
  return {(cpu_ms() - c0) / runs, (wall_ms() - w0) / runs};
}

class RenderBenchmark : public SdlGameTest {
 protected:
  // The rebuild as a window that can be resized spreads it over frames.
  void spread_rebuild(int w, int h);
};

// A five-seat table with full hands: all but five of the deck's cards dealt round.
void fill_hands(Game& g) {
  start_match(g, MatchKind::custom, 5, 1);
  gamecontrol_begin_step(g);
  Gameplay& t = *g.gameplay;
  t.shuffle_cards = 0;
  t.game_cards = 10;
  while (t.game_start) {
    deal_step(g);
    t.move_card_id = t.move_card_op = -1;
  }
  t.move_card_perc = 0;
}

TEST_F(RenderBenchmark, DISABLED_FiveSeatTableFrame) {
  open(800, 480);
  fill_hands(g());
  frames(5);  // warm the text and sprite caches
  const Timing step_draw = time_of(300, [&] { frame(); });
  const Timing draw_alone = time_of(300, [&] { draw_only(); });
  std::printf(
      "five seats, 10 cards each, on the SDL renderer: frame (step + draw + present) cpu "
      "%.3f ms, wall %.3f ms; draw alone cpu %.3f ms, wall %.3f ms\n",
      step_draw.cpu, step_draw.wall, draw_alone.cpu, draw_alone.wall);

  // The game's own share: the same frames with a drawing layer that draws nothing.
  TestGame t(800, 480);
  t.draw.recording = false;
  create_window(t.game);
  fill_hands(t.game);
  t.frames(5);
  const Timing logic = time_of(3000, [&] { t.frame(); });
  std::printf("the same frame's game code alone (step and draw calls): cpu %.4f ms\n", logic.cpu);
}

struct FrameTimes {
  double mean = 0, most = 0;
  int frames = 0;
  int late = 0;  // frames over a 60 Hz display's 16.7 ms
};

// The main thread's wall time of each frame `run` gives while `more` says so, the drawing
// waited for after the last one.
template <class F, class More>
FrameTimes frame_times(SdlDraw& draw, F&& run, More&& more) {
  FrameTimes t;
  const double start = wall_ms();
  while (more()) {
    const double w0 = wall_ms();
    run();
    const double took = wall_ms() - w0;
    t.most = std::max(t.most, took);
    t.late += took > 1000.0 / 60;
    ++t.frames;
  }
  draw.finish();
  t.mean = t.frames ? (wall_ms() - start) / t.frames : 0;
  return t;
}

void RenderBenchmark::spread_rebuild(int w, int h) {
  open(w, h);
  // As in a window, which gets every frame of a resize straight, in full.
  draw().set_full_frames_to_window(true);
  g().window->card_art.spread = true;
  fill_hands(g());
  frames(5);
  int n = 0;
  const FrameTimes still = frame_times(
      draw(), [&] { frame(); }, [&] { return n++ < 30; });
  // A resized window's frames are drawn in full: the rebuild's share is beyond this.
  n = 0;
  const FrameTimes full = frame_times(
      draw(),
      [&] {
        draw().redraw_all();
        frame();
      },
      [&] { return n++ < 30; });
  resize(w + 2, h + 1);
  n = 0;
  const FrameTimes first = frame_times(
      draw(), [&] { frame(); }, [&] { return n++ < 1; });
  const FrameTimes rest = frame_times(
      draw(), [&] { frame(); }, [&] { return g().window->card_art.cells_left > 0; });
  int step = 0;
  const FrameTimes drag = frame_times(
      draw(),
      [&] {
        ++step;
        resize(w + 2 * step, h + step);
        frame();
      },
      [&] { return step < 30; });
  // The longer side alone, through the window's event: the card art stays.
  step = 0;
  const FrameTimes along = frame_times(
      draw(),
      [&] {
        ++step;
        resize_by_event(w + 2 * 30 + 2 * step, h + 30);
        frame();
      },
      [&] { return step < 30; });
  std::printf(
      "%dx%d: spread over frames, five seats with full hands: a frame unchanged wall %.1f ms, "
      "drawn in full %.1f ms; after a resize the first frame wall %.1f ms, the %d frames to "
      "the last cell at most %.1f ms; while dragging a frame wall %.1f ms, at most %.1f ms, "
      "%d of %d over 16.7 ms; dragging the longer side alone a frame wall %.1f ms, at most "
      "%.1f ms\n",
      w, h, still.mean, full.mean, first.mean, rest.frames, rest.most, drag.mean, drag.most,
      drag.late, drag.frames, along.mean, along.most);
}

TEST_F(RenderBenchmark, DISABLED_RebuildBacksAndAtlas) {
  for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}}) {
    open(w, h);
    const auto rebuild = [&] {
      resize(w, h);  // drops the images
      window_draw(g());
      draw().finish(g().window->sprite_cards);
    };
    const Timing cold = time_of(1, rebuild);
    const Timing warm = time_of(10, rebuild);
    // Dragging the window's border: every frame a new size, so text and pictures are
    // rasterized afresh too.
    int step = 0;
    const Timing drag = time_of(10, [&] {
      ++step;
      resize(w + 2 * step, h + step);
      window_draw(g());
      draw().finish(g().window->sprite_cards);
    });
    std::printf(
        "%dx%d: rebuild of the five backs and the atlas: first cpu %.1f ms wall %.1f ms; "
        "same size again cpu %.1f ms wall %.1f ms; while dragging cpu %.1f ms wall %.1f "
        "ms\n",
        w, h, cold.cpu, cold.wall, warm.cpu, warm.wall, drag.cpu, drag.wall);
  }
  for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}}) spread_rebuild(w, h);
}

}  // namespace
}  // namespace pesten::testing
