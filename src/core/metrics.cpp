// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/metrics.h"

#include "core/draw.h"
#include "core/game.h"

namespace pesten {

// Sizes follow the shorter side. For 1280 by 720 that is 720, so a card is 96 by 144 and the scale
// is 1.2.
Metrics metrics_for(int width, int height, double pixel_ratio) {
  Metrics m;
  m.W = width;
  m.H = height;
  m.portrait = height > width;
  m.side = m.portrait ? width : height;
  // Multiplying first loses less to integer division: a side of 700 gives 93, where dividing first
  // would give 92.
  m.CW = (2 * m.side) / 15;
  m.CH = m.side / 5;
  m.S = m.side / 600.0;
  m.hp_size = m.portrait ? 8 : 5;
  m.vp_size = m.portrait ? 5 : 6;
  m.px = pixel_ratio > 0 ? pixel_ratio : 1;
  return m;
}

Metrics metrics(const Game& g) {
  Metrics m = metrics_for(g.runtime.width(), g.runtime.height(), g.runtime.pixel_ratio());
  // Set only here; metrics_for() alone leaves it false.
  m.touch = g.runtime.kind() == PlatformKind::web;
  return m;
}

double finger_side(const Metrics& m) {
  return m.touch ? kFingerSide * m.px : 0;
}

double touch_legible_scale(const Draw& d, const Metrics& m, double scale) {
  return m.touch ? legible_scale(d, scale, m.px) : scale;
}

int get_width(const Game& g) {
  return g.runtime.width();
}
int get_height(const Game& g) {
  return g.runtime.height();
}
int card_width(const Game& g) {
  return metrics(g).CW;
}
int card_height(const Game& g) {
  return metrics(g).CH;
}
double card_scale(const Game& g) {
  return metrics(g).S;
}
int get_hp_size(const Game& g) {
  return metrics(g).hp_size;
}
int get_vp_size(const Game& g) {
  return metrics(g).vp_size;
}
double game_speed(const Game& g) {
  // At 30 frames a second this is 2, so each step counts double.
  return 60.0 / g.runtime.frame_rate();
}

}  // namespace pesten
