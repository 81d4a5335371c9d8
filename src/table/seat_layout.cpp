// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/seat_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game.h"
#include "core/metrics.h"
#include "table/gameplay.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

constexpr double kSin60 = 0.86602540378443864676;
constexpr double kSin15 = 0.25881904510252076235;
constexpr double kPi = 3.14159265358979323846;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Exact for the quarter turns, so that rows along the edges stay on whole coordinates.
double cos_deg(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  if (r == 0) return 1;
  if (r == 90 || r == 270) return 0;
  if (r == 180) return -1;
  return std::cos(degrees * kPi / 180);
}
double sin_deg(double degrees) {
  return cos_deg(degrees - 90);
}

// The side of the squares at the window's top corners that the menu and help icons take: no
// seat's cards reach into them.
double corner(const Metrics& m) {
  return (kMenuSquare + 8) * m.S;
}

// Two ways to search for the spacing: both take two pixels off per step, from a different
// first value.
enum class Form { a, b };

// The first spacing, counting down from the form's start, that meets the bound; never below
// `lowest` (a value of the same sequence).
template <class Bound>
double fit(const Metrics& m, Form form, Bound meets, double lowest = -kInfinity) {
  double s = m.CW + (form == Form::a ? 8 : 10);
  while (!meets(s) && s - 2 >= lowest) s -= 2;
  return s;
}

// The smallest spacing of the form's sequence for which every card centre of the row lies on
// the window. Each centre moves linearly with the spacing, so the spacings that keep the row
// on the window form one interval. When none does, the smallest spacing that is not negative.
template <class Row>
double lowest_on_window(const Metrics& m, Form form, int seat, int k, Row row_at) {
  const double start = m.CW + (form == Form::a ? 8 : 10);
  double lo = -kInfinity, hi = kInfinity;
  // Narrows [lo, hi] to the s with 0 <= c0 + s d <= limit.
  auto keep = [&](double c0, double d, double limit) {
    if (d == 0) {
      if (c0 < 0 || c0 > limit) lo = kInfinity;
      return;
    }
    const double a = (0 - c0) / d, b = (limit - c0) / d;
    lo = std::max(lo, std::min(a, b));
    hi = std::min(hi, std::max(a, b));
  };
  const SeatVector at0 = row_at(0), at1 = row_at(1);
  for (int i = 0; i < k; ++i) {
    const Point p0 = seat_card_centre(at0, seat, i), p1 = seat_card_centre(at1, seat, i);
    keep(p0.x, p1.x - p0.x, m.W);
    keep(p0.y, p1.y - p0.y, m.H);
  }
  const double smallest = start - 2 * std::floor((start - lo) / 2);  // first value >= lo
  if (lo <= hi && smallest <= std::min(hi, start)) return smallest;
  return start - 2 * std::floor(start / 2);
}

SeatVector bottom_row(const Metrics& m, int k) {
  const int margin = m.W / m.hp_size;  // whole pixels: the row's edge margin rounds down
  const auto row = [&](int cards) -> SeatVector {
    const double n = cards - 1;
    const double s = fit(m, Form::a, [&](double s) { return (m.W - s * n) / 2 >= margin; });
    return {s, (m.W - s * n) / 2, m.H - 0.6 * m.CH, 0};  // the one row's place
  };
  // A hand too long for one row whose indices all show goes on in rows below it, each in
  // front of the one above and lower by the height of an index.
  SeatVector v = row(k);
  for (int rows = 2; v.player_cw < kIndexRoom * m.CW && rows <= kMostHandRows; ++rows) {
    const int per_row = (k + rows - 1) / rows;
    v = row(per_row);
    v.per_row = per_row;
    v.row_step = kHandRowStep * m.CH;
  }
  // The whole hand lifts so that its last row lies where the one row would, on the window;
  // seat 1's name rises with it.
  if (v.per_row > 0) {
    const int rows = (k + v.per_row - 1) / v.per_row;
    v.player_yy -= (rows - 1) * v.row_step;
  }
  return v;
}

SeatVector top_row(const Metrics& m, int k) {
  const double n = k - 1;
  const int margin = m.W / m.hp_size;  // whole pixels: the row's edge margin rounds down
  const double s = fit(m, Form::a, [&](double s) {
    return (m.W - s * n) / 2 >= margin && (m.W - s * n - m.CW) / 2 >= corner(m);
  });
  return {s, (m.W - s * n) / 2, 0.6 * m.CH, 180};
}

// The right edge's column, running down; `reserve` of H/vp kept free above it (five seats).
SeatVector right_column(const Metrics& m, int k, int reserve) {
  const double n = k - 1, edge = m.H / static_cast<double>(m.vp_size);
  const double s = fit(m, Form::a, [&](double s) {
    return (m.H - s * n) / 2 >= (1 + reserve) * edge && (m.H - s * n - m.CW) / 2 >= corner(m);
  });
  return {s, m.W - 0.6 * m.CH, (m.H - s * n) / 2 + reserve * edge, 90};
}

// The left edge's column, running up.
SeatVector left_column(const Metrics& m, int k, Form form, int reserve) {
  const double n = k - 1, edge = m.H / static_cast<double>(m.vp_size);
  const double s = fit(m, form, [&](double s) {
    return (m.H + s * n) / 2 <= m.H - (1 + reserve) * edge && (m.H - s * n - m.CW) / 2 >= corner(m);
  });
  return {s, 0.6 * m.CH, (m.H + s * n) / 2 + reserve * edge, 270};
}

// Three seats in landscape: two slanted rows, seat 2 right of the middle, seat 3 left of it.
SeatVector slanted_row(const Metrics& m, int seat, int k) {
  const double top = 0.45 * m.H - 6;
  auto row_at = [&](double s) -> SeatVector {
    const double rise = s * k * kSin60 / 2;
    if (seat == 2) return {s, 0.83 * m.W - 5 - s * k / 4, top - rise, 120};
    return {s, 0.165 * m.W + 5 - s * k / 4 + s / 2, top + rise - s * kSin60, 240};
  };
  auto meets = [&](double s) { return top - s * k * kSin60 / 2 >= m.H / 6.0; };
  // A window too low for the bound (0.45 H - 6 below H/6) would send the search into ever
  // more negative spacings: there it stops where the row would leave the window.
  double lowest = -kInfinity;
  if (top < m.H / 6.0) lowest = k == 0 ? m.CW + 10 : lowest_on_window(m, Form::b, seat, k, row_at);
  return row_at(fit(m, Form::b, meets, lowest));
}

// Five seats: the short rows of seats 3 and 4.
SeatVector five_seat_upper(const Metrics& m, int seat, int k) {
  const double n = k - 1;
  if (m.portrait) {
    // The columns end where the corner icons' squares do, whichever way a card is turned.
    const double top = std::max(0.1 * m.H, corner(m) + m.CH / 2.0);
    const double s = fit(m, Form::b, [&](double s) { return s * n <= 0.3 * m.H - top; });
    if (seat == 3) return {s, m.W - 0.6 * m.CH, top, 90};
    return {s, 0.6 * m.CH, 0.3 * m.H, 270};
  }
  const double s =
      fit(m, Form::a, [&](double s) { return (m.W - s * n) / 2 >= 2.0 * m.W / m.hp_size; });
  const double x = (m.W - s * n) / 2, tilt = s * k * kSin15 / 2;
  if (seat == 3) return {s, x + m.W / 4.0, 1.2 * m.CH - tilt, 165};
  return {s, x - m.W / 4.0, 1.2 * m.CH + tilt - s / 2, 195};
}

}  // namespace

SeatVector seat_layout(int W, int H, int player_count, int seat, int hand_size) {
  const Metrics m = metrics_for(W, H);
  const int k = hand_size;
  if (seat < 1 || seat > player_count || player_count < 2 || player_count > 5) return {};
  if (seat == 1) return bottom_row(m, k);
  switch (player_count) {
    case 2:
      return top_row(m, k);
    case 3:
      if (!m.portrait) return slanted_row(m, seat, k);
      return seat == 2 ? right_column(m, k, 0) : left_column(m, k, Form::a, 0);
    case 4:
      if (seat == 2) return right_column(m, k, 0);
      if (seat == 3) return top_row(m, k);
      return left_column(m, k, Form::b, 0);
    default:
      if (seat == 2) return right_column(m, k, 1);
      if (seat == 5) return left_column(m, k, Form::b, 1);
      return five_seat_upper(m, seat, k);
  }
}

SeatVector set_player_drawing_coordinates(const Game& g, int seat) {
  if (!g.gameplay) return {};
  const Gameplay& t = *g.gameplay;
  return seat_layout(get_width(g), get_height(g), t.player_count, seat,
                     card_count(t, hand_of(seat)));
}

double seat1_hand_lift(const Game& g) {
  const Metrics m = metrics_for(get_width(g), get_height(g));
  return m.H - 0.6 * m.CH - set_player_drawing_coordinates(g, 1).player_yy;
}

Point seat_card_centre(const SeatVector& v, int seat, int index) {
  if (seat == 1 && v.per_row > 0) {
    const int row = index / v.per_row, column = index % v.per_row;
    return {v.player_xx + column * v.player_cw, v.player_yy + row * v.row_step};
  }
  if (seat == 1) return {v.player_xx + index * v.player_cw, v.player_yy};
  return {v.player_xx - index * v.player_cw * cos_deg(v.player_rr),
          v.player_yy + index * v.player_cw * sin_deg(v.player_rr)};
}

}  // namespace pesten
