// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/banner_place.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/game.h"
#include "core/metrics.h"
#include "table/hit_areas.h"
#include "table/seat_layout.h"
#include "table/step_gates.h"
#include "table/table_geometry.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

bool meets(const Rect& a, const Rect& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// The upright rectangle of a w x h card centred at c, turned `degrees`.
Rect turned_card(Point c, double degrees, double w, double h) {
  const double r = degrees * std::numbers::pi / 180;
  const double cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
  const double ex = (w * cs + h * sn) / 2, ey = (w * sn + h * cs) / 2;
  return {c.x - ex, c.y - ey, c.x + ex, c.y + ey};
}

// A pile as drawn: its layers climb one pixel right and half a pixel down for every five
// cards, and the deck's hit area a little for every card; never less than a whole deck's.
Rect pile_rect(const Gameplay& t, const Metrics& m, bool deck) {
  const int n = card_count(t, deck ? kDeck : kStack);
  Rect r = pile_box(m, deck);
  const double layers = std::max(0, pile_layers(n) - 1);
  r.x2 = std::max(r.x2, r.x1 + m.CW + std::max(layers, kDeckStepX * n));
  r.y2 = std::max(r.y2, r.y1 + m.CH + std::max(0.5 * layers, kDeckStepY * n));
  return r;
}

// Every card in the seat's hand as it lies, seat 1's as high as its lifted card.
void add_hand(const Game& g, const Metrics& m, int seat, std::vector<Rect>& out) {
  const SeatVector v = set_player_drawing_coordinates(g, seat);
  const int n = card_count(*g.gameplay, hand_of(seat));
  for (int i = 0; i < n; ++i) {
    Rect r = turned_card(seat_card_centre(v, seat, i), v.player_rr, m.CW, m.CH);
    if (seat == 1) r.y1 -= kLiftedCard * m.CH;
    out.push_back(r);
  }
}

double arrow_scale(const Metrics& m) {
  return kArrowScale * m.S;
}

}  // namespace

ArrowPlace turn_arrow_place(Game& g) {
  const Gameplay& t = *g.gameplay;
  const Metrics m = metrics(g);
  const double s = arrow_scale(m);
  std::vector<Rect> names, cards{pile_rect(t, m, true), pile_rect(t, m, false)};
  for (int seat = 1; seat <= t.player_count; ++seat) {
    names.push_back(name_box(g, seat));
    add_hand(g, m, seat, cards);
  }
  return turn_arrow(m, t.player_count, t.current_player, t.game_direction, names,
                    g.draw.sprite_width(SpriteId::arrow) * s,
                    g.draw.sprite_height(SpriteId::arrow) * s, cards);
}

Rect turn_arrow_rect(Game& g) {
  const double s = arrow_scale(metrics(g));
  return arrow_box(turn_arrow_place(g), g.draw.sprite_width(SpriteId::arrow) * s,
                   g.draw.sprite_height(SpriteId::arrow) * s);
}

std::vector<Rect> banner_obstacles(Game& g) {
  const Gameplay& t = *g.gameplay;
  const Metrics m = metrics(g);
  std::vector<Rect> out{pile_rect(t, m, true), pile_rect(t, m, false)};
  // The suit sign between the piles, in font_ace at its scale.
  g.draw.set_font(FontId::ace);
  const double sign = g.draw.string_height("X") * kSuitIndicatorScale * m.S / 2;
  out.push_back({m.W / 2.0 - sign, m.H / 2.0 - sign, m.W / 2.0 + sign, m.H / 2.0 + sign});
  g.draw.set_font(FontId::info);
  for (int seat = 1; seat <= t.player_count; ++seat) {
    out.push_back(name_box(g, seat));
    add_hand(g, m, seat, out);
  }
  if (t.current_player >= 1 && t.current_player <= t.player_count)
    out.push_back(turn_arrow_rect(g));
  if (seat1_choosing_suit(t))
    for (int k = 0; k < 4; ++k) out.push_back(suit_area(g, k));
  return out;
}

Rect clear_place(const Rect& box, const std::vector<Rect>& obstacles, double width, double height) {
  const double w = box.x2 - box.x1, h = box.y2 - box.y1;
  const auto clear_at = [&](double x1, double y1) {
    const Rect r{x1, y1, x1 + w, y1 + h};
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const Rect& o) { return meets(r, o); });
  };
  if (clear_at(box.x1, box.y1)) return box;
  // The nearest clear place just past obstacles' edges: first straight up or down, else
  // sideways too.
  std::vector<double> xs{box.x1}, ys{box.y1};
  for (const Rect& o : obstacles) {
    ys.push_back(o.y1 - h - 1), ys.push_back(o.y2 + 1);
    xs.push_back(o.x1 - w - 1), xs.push_back(o.x2 + 1);
  }
  for (const bool sideways : {false, true}) {
    double best = -1;
    Rect found = box;
    for (const double x1 : sideways ? xs : std::vector<double>{box.x1}) {
      if (x1 < 0 || x1 + w > width) continue;
      for (const double y1 : ys) {
        if (y1 < 0 || y1 + h > height) continue;
        const double moved = std::hypot(x1 - box.x1, y1 - box.y1);
        if ((best >= 0 && moved >= best) || !clear_at(x1, y1)) continue;
        best = moved, found = {x1, y1, x1 + w, y1 + h};
      }
    }
    if (best >= 0) return found;
  }
  return box;
}

}  // namespace pesten
