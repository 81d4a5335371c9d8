// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/score_board.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/metrics.h"
#include "match/score_board_layout.h"
#include "match/score_board_timing.h"
#include "window/app_bar.h"

namespace pesten {
namespace {

constexpr Colour kFireworkColours[] = {{255, 0, 0}, {0, 0, 255},   {128, 0, 128},
                                       {0, 128, 0}, {0, 255, 255}, {255, 255, 0}};

// One artwork's pop-up: grows from `from` for kArtworkGrow frames, then settles.
void pop_up(double& scale, double time, double from, double speed) {
  // At speed 1 with from at 30, the scale grows on times 31 to 55, 25 steps to 1.25, then shrinks
  // on 56 to 61, 6 steps to 0.95.
  const double peak = from + kArtworkGrow;
  if (time > from && time < peak) scale += kArtworkStep * speed;
  if (time >= peak && time < peak + kArtworkSettle) scale -= kArtworkStep * speed;
}

void launch_firework(Game& g) {
  const double w = get_width(g), h = get_height(g);
  const double x = w / 4 + g.random.real(0, w / 2);
  const double y = h / 8 + g.random.real(0, h / 4);
  g.particles.firework(x, y, kFireworkColours[g.random.below(6)]);
}

}  // namespace

Rect replay_button(Game& g) {
  if (!g.score_board) return {};
  return board_layout(g, *g.score_board).replay;
}

ScoreBoard& create_score_board(Game& g) {
  g.destroy(g.score_board);
  g.score_board = std::make_unique<ScoreBoard>();
  win8_init_app_bar(g);
  return *g.score_board;
}

void score_board_step(Game& g) {
  if (overlay_holds(g, Screen::score_board)) return;
  ScoreBoard& b = *g.score_board;
  const double speed = game_speed(g);
  if (b.time == kBoardSoundTime) {
    if (b.win)
      g.audio.play(SoundId::win);
    else if (b.lose)
      g.audio.play(SoundId::lose);
  }
  b.time += speed;
  const bool key = g.input.key_press(Key::enter) || g.input.key_press(Key::space);
  const bool ready = b.time >= kBoardDismissTime;
  // The arrows move the focus between the replay button and the board itself.
  if (ready && b.replay_offered)
    for (Key k : {Key::left, Key::right, Key::up, Key::down})
      if (g.input.key_press(k)) b.replay_focused = !b.replay_focused;
  if (ready && (g.input.released || key)) {
    b.done = 1;
    // A press on the button, or a key on its focus, plays the deal again; else the board goes.
    b.replay =
        b.replay_offered &&
        (key ? b.replay_focused : replay_button(g).contains(g.input.pointer_x, g.input.pointer_y));
  }
  if (b.win && b.time < kFireworkEnd && std::fmod(b.time, kFireworkEvery) == 0) launch_firework(g);
  if (b.time < kArtworkFrom) return;
  pop_up(b.zub1_scale, b.time, kArtworkFrom, speed);
  pop_up(b.zub2_scale, b.time, kArtworkFrom + kArtworkLag, speed);
}

}  // namespace pesten
