// SPDX-License-Identifier: GPL-3.0-or-later
// Screen metrics: every size on screen derives from the window's current size, evaluated on
// every call so that a resize takes effect at once.
#pragma once

namespace pesten {

class Draw;
class Game;

// The least side in CSS pixels of a target that a finger presses.
inline constexpr double kFingerSide = 44;

struct Metrics {
  int W = 0, H = 0;
  bool portrait = false;  // H > W; a square window is landscape
  int side = 0;           // the shorter side
  int CW = 0, CH = 0;     // card width and height
  double S = 1;           // drawing scale: side / 600
  int hp_size = 5, vp_size = 6;
  double px = 1;  // window pixels to a CSS pixel
  // Laid out for a finger on a phone's screen: the browser's page, which is how the game
  // reaches phones. Other platforms keep the sizes they have always had.
  bool touch = false;
};

Metrics metrics_for(int width, int height, double pixel_ratio = 1);
Metrics metrics(const Game& g);

// The least side in window pixels of a pressed target: kFingerSide CSS pixels for a finger,
// 0 where a mouse points.
double finger_side(const Metrics& m);
// `scale` for a text in the current font, raised for a finger's screen so that its lines stand
// kLegibleLine CSS pixels tall; elsewhere as it is.
double touch_legible_scale(const Draw& d, const Metrics& m, double scale);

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
