// Where the table's drawn pieces lie: plain functions of the window's metrics, so that tests
// can check them without drawing. The pieces that take presses use the table's hit areas.
#pragma once

#include "core/metrics.h"
#include "table/seat_layout.h"

namespace pesten {

// The centre of the bottom layer of the deck (or of the stack).
Point pile_point(const Metrics& m, bool deck);
// Layers drawn for a pile of n cards: one per five.
int pile_layers(int n);

// The flight from start to end at progress p (0..100): straight, and 1.2 times larger
// halfway.
Point flight_position(Point start, Point end, double p);
double flight_scale(double p);

// Where the turn arrow stands and which way it points for the seat on turn (direction 1).
struct ArrowPlace {
  Point at;
  double angle = 0;
};
ArrowPlace arrow_place(const Metrics& m, int player_count, int seat);

// Card i (12 down to -2) of the shuffle banner at progress p, in a box w pixels wide.
struct ShuffleCard {
  double x = 0, y = 0, rotation = 0;
};
ShuffleCard shuffle_card(const Metrics& m, double box_width, int i, double p);
// The shuffle banner's box opacity at progress p.
double shuffle_opacity(double p);
// The message banner's opacity with t frames of its life left.
double message_opacity(double t);

// The centre of the suit chooser's button i; its rectangle is the table's hit area.
Point suit_button_centre(const Metrics& m, int i);

}  // namespace pesten
