// SPDX-License-Identifier: GPL-3.0-or-later
// Where each seat's row of cards lies: plain functions of the window size, the seat count and
// the hand's size, evaluated afresh on every call.
#pragma once

#include "core/metrics.h"
#include "core/types.h"

namespace pesten {

class Game;

struct SeatVector {
  double player_cw = 0;  // spacing between neighbouring card centres
  double player_xx = 0;  // centre of the first card in hand order
  double player_yy = 0;
  double player_rr = 0;  // rotation of every card, degrees counter-clockwise
  // Seat 1's hand in rows, when one row would hide the cards' corner indices: cards in each
  // row (0: a single row) and the step down from one row to the next.
  int per_row = 0;
  double row_step = 0;
};

// The row of `seat` (1..player_count) holding `hand_size` cards in a W x H window. A seat
// beyond player_count has no layout and gets an empty vector.
SeatVector seat_layout(int W, int H, int player_count, int seat, int hand_size);
// The same for the live table: its seat count and the seat's current hand size.
SeatVector set_player_drawing_coordinates(const Game& g, int seat);
// How far seat 1's hand is lifted from the one row's place to show all its rows: its name
// rises with it.
double seat1_hand_lift(const Game& g);
// Centre of the card at `index` in hand order along a seat's row.
struct Point {
  double x = 0, y = 0;
};
Point seat_card_centre(const SeatVector& v, int seat, int index);

// A seat's name label: vertically centred on (x, y), aligned so that it reads towards the
// table's middle.
struct NameAnchor {
  double x = 0, y = 0;
  HAlign align = HAlign::center;
};
NameAnchor name_anchor(int W, int H, int player_count, int seat);
// The names' scale: 0.4 S, raised where a line would be too small to read. In font_info.
double name_scale(const Game& g);
// The dark rounded backing of a seat's name, holding the text and its shadow; text_width and
// line are the name's width and its line's height as drawn.
Rect name_box(const Metrics& m, int player_count, int seat, double text_width, double line);
// The same for the live table's seat and its name.
Rect name_box(const Game& g, int seat);
// The backings under every seat's name.
void draw_name_backings(Game& g);
// Draws every seat's name label moved by (ox S, oy S), in the caller's colour and opacity.
// Names are drawn as written: a "#" in a name is no line break.
void draw_player_names(Game& g, double ox, double oy);

}  // namespace pesten
