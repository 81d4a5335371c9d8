// SPDX-License-Identifier: GPL-3.0-or-later
// Where the table's drawn pieces lie: plain functions of the window's metrics, so that tests
// can check them without drawing. The pieces that take presses use the table's hit areas.
#pragma once

#include <vector>

#include "core/metrics.h"
#include "core/types.h"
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
// The turn arrow as drawn, w x h pixels unturned, for the seat on turn and the direction of
// play: turned that way and set beside the seat's name box (names: every seat's, from seat
// 1) on the side it points to, or above or below it, so that it hides no name; of those, the
// first that no card (`cards`, drawn over it) covers either.
ArrowPlace turn_arrow(const Metrics& m, int player_count, int seat, int direction,
                      const std::vector<Rect>& names, double w, double h,
                      const std::vector<Rect>& cards = {});
// The upright rectangle that holds an arrow of w x h pixels drawn at `a`.
Rect arrow_box(const ArrowPlace& a, double w, double h);

// The upright rectangle that a pile of a whole deck covers in all its layers (and the deck's
// hit area): what the banners and the suit chooser keep clear of.
Rect pile_box(const Metrics& m, bool deck);

// The message banner's box for a text `text_width` pixels wide whose line is `line` tall:
// above the piles.
Rect banner_box(const Metrics& m, double text_width, double line);
// The shuffle banner's box, `width` pixels wide: below the piles, clear of the suit sign.
Rect shuffle_box(const Metrics& m, double width, double line);
// The scale of the shuffle banner's cards in a box `height` pixels tall.
double shuffle_card_scale(const Metrics& m, double height);

// Card i (12 down to -2) of the shuffle banner at progress p, in a box w pixels wide.
struct ShuffleCard {
  double x = 0, y = 0, rotation = 0;
};
ShuffleCard shuffle_card(const Metrics& m, const Rect& box, int i, double p);
// The shuffle banner's box opacity at progress p.
double shuffle_opacity(double p);
// The deck's glow with seat 1 left waiting `waited` frames: 0 before the wait, then fading in
// to 1, pulsing down to 0.4 and back kDeckGlowPulses times, then 1.
double deck_glow(double waited);
// The message banner's opacity with t frames of its life left.
double message_opacity(double t);

// The suit chooser's button k (0..3): beside the piles in landscape, two on either side, and
// between them in portrait, in a row; moved up or down, and made smaller where need be, to
// meet none of `keep_clear`. The table takes presses in these same rectangles.
Rect suit_button(const Metrics& m, const std::vector<Rect>& keep_clear, int k);

}  // namespace pesten
