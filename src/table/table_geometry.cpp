// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "table/table_timing.h"

namespace pesten {

constexpr double kPi = std::numbers::pi;

// The piles lie 1.5 card sizes either side of the window's centre: deck above stack in portrait,
// deck left of stack in landscape.
Point pile_point(const Metrics& m, bool deck) {
  const double side = deck ? -1.5 : 1.5;
  if (m.portrait) return {m.W / 2.0, m.H / 2.0 + side * m.CH};
  return {m.W / 2.0 + side * m.CW, m.H / 2.0};
}

// Rounds up, so a started layer counts: 5 cards give (5 + 4) / 5 = 1 layer and 6 give 2.
int pile_layers(int n) {
  return n <= 0 ? 0 : (n + kCardsPerPileLayer - 1) / kCardsPerPileLayer;
}

Point flight_position(Point start, Point end, double p) {
  return {start.x * (100 - p) / 100 + end.x * p / 100, start.y * (100 - p) / 100 + end.y * p / 100};
}

double flight_scale(double p) {
  return 1 + (50 - std::abs(p - 50)) / 250;
}

// Seats run anticlockwise from seat 1 at the bottom, and the angles follow play that way: 0 right,
// 90 up, 180 left, 270 down.
ArrowPlace arrow_place(const Metrics& m, int n, int seat) {
  const double W = m.W, H = m.H, CH = m.CH, vp = m.vp_size;
  const Point bottom{W / 2, H - 1.5 * CH}, top{W / 2, 1.5 * CH};
  const Point right{W - 1.5 * CH, H / 2}, left{1.5 * CH, H / 2};
  if (seat == 1) return {bottom, 0};
  switch (n) {
    case 2:
      return {top, 180};
    case 3:
      if (m.portrait) return seat == 2 ? ArrowPlace{right, 90} : ArrowPlace{left, 270};
      return seat == 2 ? ArrowPlace{{0.83 * W - CH, 0.45 * H}, 120}
                       : ArrowPlace{{0.165 * W + CH, 0.45 * H}, 240};
    case 4:
      if (seat == 2) return {right, 90};
      if (seat == 3) return {top, 180};
      return {left, 270};
    default:
      // With five seats in portrait, seats 2 and 3 share the right-hand edge, H / vp below and
      // above its middle.
      if (seat == 2) return {{right.x, H / 2 + H / vp}, 90};
      if (seat == 3)
        return m.portrait ? ArrowPlace{{right.x, H / 2 - H / vp}, 90}
                          : ArrowPlace{{0.75 * W, 1.8 * CH}, 165};
      if (seat == 4) return {{0.25 * W, 1.8 * CH}, 195};
      return {{left.x, H / 2 + H / vp}, 270};
  }
}

namespace {

struct Extent {
  double x, y;  // half the width and height of a turned w x h rectangle
};
// At 90 degrees width and height change places: 40 x 20 gives half sizes 10 and 20.
Extent turned_extent(double degrees, double w, double h) {
  const double r = degrees * kPi / 180, c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
  return {(w * c + h * s) / 2, (w * s + h * c) / 2};
}

}  // namespace

ArrowPlace turn_arrow(const Metrics& m, int player_count, int seat, int direction,
                      const std::vector<Rect>& names, double w, double h,
                      const std::vector<Rect>& cards) {
  const ArrowPlace base = arrow_place(m, player_count, seat);
  const Rect& name = names.at(seat - 1);
  const double angle = base.angle + 90 - 90 * direction;
  const double r = angle * kPi / 180, dx = std::cos(r), dy = -std::sin(r);  // where it points
  const Extent e = turned_extent(angle, w, h);
  const double gap = kArrowGap * m.S, mid_y = (name.y1 + name.y2) / 2;
  const ArrowPlace ahead{{dx > 0 ? name.x2 + gap + e.x : name.x1 - gap - e.x, mid_y}, angle};
  const ArrowPlace below{{base.at.x, name.y2 + gap + e.y}, angle};
  const ArrowPlace above{{base.at.x, name.y1 - gap - e.y}, angle};
  // Beside the name on the side it points to; above or below it where that side is taken.
  std::vector<ArrowPlace> tries{ahead, dy > 0 ? below : above, dy > 0 ? above : below};
  const bool ahead_first = std::abs(dx) >= std::abs(dy);
  if (!ahead_first) std::swap(tries[0], tries[1]);
  const auto meets = [](const Rect& a, const Rect& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
  };
  const auto clear_of = [&](const ArrowPlace& a, const std::vector<Rect>& rects) {
    const Rect box = arrow_box(a, w, h);
    return std::none_of(rects.begin(), rects.end(), [&](const Rect& n) { return meets(box, n); });
  };
  // Beside the name still, raised off the cards below it (a hand's lifted card): out of the
  // way of the cards that fly between the hand and the piles.
  ArrowPlace raised = ahead;
  for (const Rect& c : cards)
    if (c.y1 > mid_y && meets(arrow_box(ahead, w, h), c))
      raised.at.y = std::min(raised.at.y, c.y1 - 1 - e.y);
  if (raised.at.y != ahead.at.y) tries.insert(tries.begin() + (ahead_first ? 1 : 2), raised);
  for (const ArrowPlace& a : tries)
    if (clear_of(a, names) && clear_of(a, cards)) return a;
  for (const ArrowPlace& a : tries)
    if (clear_of(a, names)) return a;
  return tries[0];
}

Rect arrow_box(const ArrowPlace& a, double w, double h) {
  const Extent e = turned_extent(a.angle, w, h);
  return {a.at.x - e.x, a.at.y - e.y, a.at.x + e.x, a.at.y + e.y};
}

Rect pile_box(const Metrics& m, bool deck) {
  const Point p = pile_point(m, deck);
  // The first layer lies at pile_point itself, so only the layers after it widen the box, to the
  // right and down.
  const double layers = pile_layers(kDeckSize) - 1;
  const double dx = std::max(layers, kDeckStepX * kDeckSize);
  const double dy = std::max(0.5 * layers, kDeckStepY * kDeckSize);
  return {p.x - m.CW / 2.0, p.y - m.CH / 2.0, p.x + m.CW / 2.0 + dx, p.y + m.CH / 2.0 + dy};
}

Rect banner_box(const Metrics& m, double text_width, double line) {
  const double least = line * (1 + 2 * kBannerPad);
  const double top_of_piles = pile_box(m, true).y1 - kPileGap * m.CH;
  double y1 = 0.25 * m.H, y2 = 0.35 * m.H;
  if (m.portrait) {
    // Between the top seat's name and the deck.
    y2 = top_of_piles;
    // The outer max keeps `most` from falling below `least`, an order std::clamp requires.
    const double most = std::max(least, std::min(0.1 * m.H, kBannerLines * line));
    y1 = y2 - std::clamp(y2 - kBannerTopRoom * m.CH, least, most);
  } else if (y2 - y1 < least) {
    // Grows evenly about the middle, 0.3 H, until the text and its margins fit.
    y1 = (y1 + y2 - least) / 2, y2 = y1 + least;
  }
  // Slides the box up at full height; y1 must move first, while y2 still holds the old bottom.
  if (y2 > top_of_piles) y1 -= y2 - top_of_piles, y2 = top_of_piles;
  const double half = kBannerWidth * text_width;
  return {m.W / 2.0 - half, y1, m.W / 2.0 + half, y2};
}

Rect shuffle_box(const Metrics& m, double width, double line) {
  const double least = line * (1 + 2 * kBannerPad);
  // Between the piles and seat 1's name.
  const double y1 = pile_box(m, false).y2 + kPileGap * m.CH;
  const double name_top = m.H - 1.3 * m.CH - line * (0.5 + kBannerPad);
  const double room = name_top - kPileGap * m.CH - y1;
  const double h =
      std::clamp(room, least, std::max(least, std::min(0.2 * m.H, kShuffleLines * line)));
  // Spare room is split above and below the box; without any, the box starts right under the
  // piles.
  const double top = room > h ? y1 + (room - h) / 2 : y1;
  const double left = (m.W - width) / 2;
  return {left, top, left + width, top + h};
}

namespace {

// A shuffle card leans 5 - 8 u / CW degrees as it passes at u (-0.8 CW .. 0.8 CW).
constexpr double kShuffleLean = 5, kShuffleSwing = 8 * 0.8;

}  // namespace

double shuffle_card_scale(const Metrics& m, double height) {
  // The card leaning the most still fits the box's height.
  const double r = (kShuffleLean + kShuffleSwing) * kPi / 180;
  const double tall = m.CW * std::sin(r) + m.CH * std::cos(r);
  return std::min(kShuffleCardScale, kShuffleCardRoom * height / tall);
}

ShuffleCard shuffle_card(const Metrics& m, const Rect& box, int i, double p) {
  const double CW = m.CW;
  // Cards pass from the right-hand pile to the left one, card i while p runs from 10 i to
  // 10 i + 10.
  double u = i >= p / 10 ? CW : -CW;
  if (i == static_cast<int>(std::floor(p / 10))) {
    const double q = std::fmod(p, 10) / 10;
    u = CW * (1 - 2 * q);
  }
  u *= 0.8;
  // The piles climb a pixel and a half from their first card to their last, and stand in the
  // middle of the box; their height follows the cards' size.
  const double k = shuffle_card_scale(m, box.y2 - box.y1) / kShuffleCardScale;
  const double climb = 0.1 * (13 - i) - 0.1 * (13 - (kShuffleFirstCard + kShuffleLastCard) / 2.0);
  return {box.x1 + CW / 2.0 + 0.4 * CW + u / 2, (box.y1 + box.y2) / 2 + climb * k,
          kShuffleLean - kShuffleSwing * u / (0.8 * CW)};
}

double shuffle_opacity(double p) {
  if (p < 10) return kShuffleAlpha * p / 10;
  if (p > 90) return kShuffleAlpha * (100 - p) / 10;
  return kShuffleAlpha;
}

double deck_glow(double waited) {
  const double u = waited - kDeckGlowWait;
  if (u <= 0) return 0;
  if (u < kDeckGlowFade) return u / kDeckGlowFade;
  const double pulse = u - kDeckGlowFade;
  if (pulse >= kDeckGlowPulses * kDeckGlowPeriod) return 1;
  return 0.7 + 0.3 * std::cos(2 * kPi * pulse / kDeckGlowPeriod);
}

// t counts down, so the fade-in comes at high values: of 75 frames, t = 70 gives 0.5 on the way in
// and t = 5 gives 0.5 on the way out.
double message_opacity(double t) {
  if (t > kMessageFrames - kMessageFade) return (kMessageFrames - t) / kMessageFade;
  if (t < kMessageFade) return t / kMessageFade;
  return 1;
}

namespace {

// Whether the two overlap by more than touching.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// The room of the suit chooser: in portrait a row between the two piles, in landscape two
// columns beside them, spades over diamonds left of the deck and clubs over hearts right of
// the stack. `top` and `low` are the rows' tops, `h` the buttons' height.
struct SuitRows {
  double top = 0, low = 0, h = 0;
};

SuitRows suit_rows(const Metrics& m) {
  const double H = m.H;
  if (!m.portrait) return {0.39 * H, 0.59 * H, 0.18 * H};
  const double gap = kPileGap * m.CH;
  const double top = pile_box(m, true).y2 + gap, bottom = pile_box(m, false).y1 - gap;
  const double h = std::min(0.18 * H, bottom - top), mid = (top + bottom) / 2;
  return {mid - h / 2, mid - h / 2, h};
}

// Button k with the rows made f times as tall about their middle and moved dy down.
Rect suit_button_at(const Metrics& m, int k, double f, double dy) {
  const double W = m.W;
  const SuitRows rows = suit_rows(m);
  const double mid = (rows.top + rows.low + rows.h) / 2, h = rows.h * f;
  const double top = k % 2 == 0 || m.portrait ? rows.top : rows.low;
  const double y1 = (f == 1 ? top : mid + (top - mid) * f) + dy;
  if (m.portrait) {
    // A lower row draws in a little towards the middle, away from the side seats' cards,
    // but stays wide enough to press.
    const double x1 = 0.21 * W + k * 0.15 * W, x2 = 0.34 * W + k * 0.15 * W;
    if (f == 1) return {x1, y1, x2, y1 + h};
    const double fx = 1 - (1 - f) * kSuitRowNarrowing;
    return {W / 2 + (x1 - W / 2) * fx, y1, W / 2 + (x2 - W / 2) * fx, y1 + h};
  }
  const double gap = kPileGap * m.CH, w = std::min(0.13 * W, kSuitButtonShape * h);
  const double x1 = k < 2 ? pile_box(m, true).x1 - gap - w : pile_box(m, false).x2 + gap;
  return {x1, y1, x1 + w, y1 + h};
}

}  // namespace

Rect suit_button(const Metrics& m, const std::vector<Rect>& keep_clear, int k) {
  const auto clear = [&](double f, double dy) {
    for (int i = 0; i < 4; ++i) {
      const Rect r = suit_button_at(m, i, f, dy);
      if (r.y1 < 0 || r.y2 > m.H) return false;
      for (const Rect& o : keep_clear)
        if (overlaps(r, o)) return false;
    }
    return true;
  };
  // Where a name or a card is in the way, the nearest clear place up or down; the buttons
  // made smaller step by step until there is one, else left where they would be.
  const double gap = kPileGap * m.CH;
  for (int step = 0; step <= kSuitShrinkSteps; ++step) {
    const double f = 1 - step * (1 - kSuitLeastSize) / kSuitShrinkSteps;
    const double top = suit_button_at(m, 0, f, 0).y1, bottom = suit_button_at(m, 3, f, 0).y2;
    std::vector<double> shifts{0};
    for (const Rect& o : keep_clear) {
      shifts.push_back(o.y1 - gap - bottom);
      shifts.push_back(o.y2 + gap - top);
    }
    std::optional<double> best;
    for (const double dy : shifts)
      if ((!best || std::abs(dy) < std::abs(*best)) && clear(f, dy)) best = dy;
    if (best) return suit_button_at(m, k, f, *best);
  }
  return suit_button_at(m, k, 1, 0);
}

}  // namespace pesten
