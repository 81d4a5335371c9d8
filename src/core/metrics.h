// SPDX-License-Identifier: GPL-3.0-or-later
// Screen metrics: every size on screen derives from the window's current size, evaluated on
// every call so that a resize takes effect at once.
#pragma once

namespace pesten {

class Game;

struct Metrics {
  int W = 0, H = 0;
  bool portrait = false;  // H > W; a square window is landscape
  int side = 0;           // the shorter side
  int CW = 0, CH = 0;     // card width and height
  double S = 1;           // drawing scale: side / 600
  int hp_size = 5, vp_size = 6;
};

Metrics metrics_for(int width, int height);
Metrics metrics(const Game& g);

int get_width(const Game& g);
int get_height(const Game& g);
int card_width(const Game& g);
int card_height(const Game& g);
double card_scale(const Game& g);
int get_hp_size(const Game& g);
int get_vp_size(const Game& g);
// 60 / the frame rate: every per-frame increment is multiplied by it.
double game_speed(const Game& g);

}  // namespace pesten
