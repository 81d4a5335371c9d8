// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/hit_areas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/game.h"
#include "table/gameplay.h"
#include "table/rules.h"
#include "table/seat_layout.h"
#include "table/step_gates.h"
#include "table/table_geometry.h"
#include "table/table_options.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

// Turns the table's layout into rectangles and tests points against them, for seat 1's cards, the
// deck, the corner squares and the suit chooser. Nothing is cached: each call works from the
// current metrics and hand. Positions go by index in the hand, while the functions that pick a
// card return its slot in the table's card list. While the keyboard's focus is shown, it decides
// which card or suit is lit and the pointer is ignored.
Rect card_rect(const Metrics& m, double cx, double cy) {
  return {cx - m.CW / 2.0, cy - m.CH / 2.0, cx + m.CW / 2.0, cy + m.CH / 2.0};
}

}  // namespace

Rect deck_area(const Metrics& m, int n) {
  // The deck stands off the window's centre, above it in portrait and to its left otherwise: with
  // W = 800 and CW = 80, cx is 400 - 120 = 280.
  const double cx = m.portrait ? m.W / 2.0 : m.W / 2.0 - 1.5 * m.CW;
  const double cy = m.portrait ? m.H / 2.0 - 1.5 * m.CH : m.H / 2.0;
  return card_rect(m, cx + kDeckStepX * n, cy + kDeckStepY * n);
}

Rect deck_area(const Game& g) {
  return deck_area(metrics(g), card_count(*g.gameplay, kDeck));
}

Rect seat1_card_area(const Game& g, int index) {
  const Point c = seat_card_centre(set_player_drawing_coordinates(g, 1), 1, index);
  return card_rect(metrics(g), c.x, c.y);
}

int seat1_card_at(const Game& g, double x, double y) {
  const std::vector<int> hand = get_cards(*g.gameplay, hand_of(1));
  const SeatVector v = set_player_drawing_coordinates(g, 1);
  const Metrics m = metrics(g);
  for (int i = static_cast<int>(hand.size()) - 1; i >= 0; --i) {
    const Point c = seat_card_centre(v, 1, i);
    if (card_rect(m, c.x, c.y).contains(x, y)) return hand[i];
  }
  return -1;
}

int seat1_focused_card(const Game& g) {
  const std::vector<int> hand = get_cards(*g.gameplay, hand_of(1));
  if (hand.empty()) return -1;
  // The focus may point past a hand that has shrunk: focus 6 with four cards gives index 3. The
  // empty hand has to be ruled out first, since std::clamp needs its low bound not above its high
  // one.
  const int i = std::clamp(g.gameplay->focus_card, 0, static_cast<int>(hand.size()) - 1);
  return hand[i];
}

int seat1_card_lit(const Game& g) {
  if (g.key_focus.shown) return seat1_focused_card(g);
  return seat1_card_at(g, g.input.pointer_x, g.input.pointer_y);
}

double seat1_card_lift(const Game& g, int slot) {
  const Gameplay& t = *g.gameplay;
  if (t.current_player != 1 || t.move_card_id != -1) return 0;
  // The lit card gets the full lift even if the rules refuse it; the hint lift is only for the
  // others.
  if (slot == seat1_card_lit(g)) return kLiftedCard;
  const bool hinted = hints_on(g) && seat1_may_act(g) && !seat1_choosing_suit(t);
  return hinted && refusal(t, 1, slot) == Refusal::none ? kHintLift : 0;
}

Rect help_square(const Metrics& m) {
  return {m.W - kHelpSquare * m.S, 0, static_cast<double>(m.W), kHelpSquare * m.S};
}

Rect menu_square(const Metrics& m) {
  return {0, 0, kMenuSquare * m.S, kMenuSquare * m.S};
}

bool menu_square_clicked(const Game& g) {
  const InputState& in = g.input;
  return in.released && menu_square(metrics(g)).contains(in.pointer_x, in.pointer_y);
}

std::vector<Rect> suit_chooser_clear_of(const Game& g) {
  const Gameplay& t = *g.gameplay;
  const Metrics m = metrics(g);
  const FontId font = g.draw.state().font;  // measuring the names sets the names' font
  std::vector<Rect> out{pile_box(m, true), pile_box(m, false)};
  for (int seat = 1; seat <= t.player_count; ++seat) {
    out.push_back(name_box(g, seat));
    const SeatVector v = set_player_drawing_coordinates(g, seat);
    const double r = v.player_rr * std::numbers::pi / 180;
    const double cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
    // Half the width and height of the upright box around a turned card: at 90 degrees a card of
    // 80 by 120 gives ex = 60 and ey = 40.
    const double ex = (m.CW * cs + m.CH * sn) / 2, ey = (m.CW * sn + m.CH * cs) / 2;
    const int n = card_count(t, hand_of(seat));
    for (int i = 0; i < n; ++i) {
      const Point c = seat_card_centre(v, seat, i);
      // Every card of seat 1 reserves the full lift, so the chooser's room doesn't depend on which
      // card is lit.
      const double lift = seat == 1 ? kLiftedCard * m.CH : 0;
      out.push_back({c.x - ex, c.y - ey - lift, c.x + ex, c.y + ey});
    }
  }
  g.draw.set_font(font);
  return out;
}

Rect suit_area(const Game& g, int k) {
  return suit_button(metrics(g), suit_chooser_clear_of(g), k);
}

int suit_of_area(int k) {
  static constexpr int kSuits[] = {kSpades, kDiamonds, kClubs, kHearts};
  return kSuits[k];
}

int suit_at(const Game& g, double x, double y) {
  for (int k = 0; k < 4; ++k)
    if (suit_area(g, k).contains(x, y)) return suit_of_area(k);
  return -1;
}

bool suit_area_lit(const Game& g, int k) {
  return suit_area_lit(g, k, suit_area(g, k));
}

bool suit_area_lit(const Game& g, int k, const Rect& area) {
  if (g.key_focus.shown) return g.gameplay->focus_suit == k;
  return area.contains(g.input.pointer_x, g.input.pointer_y);
}

}  // namespace pesten
