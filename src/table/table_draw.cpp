// SPDX-License-Identifier: GPL-3.0-or-later
// The card table of the current deal, drawn afresh in every frame from the deal's state.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/metrics.h"
#include "table/banner_place.h"
#include "table/felt_glyph.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/last_card.h"
#include "table/rules.h"
#include "table/seat_layout.h"
#include "table/step_gates.h"
#include "table/table_geometry.h"
#include "table/table_options.h"
#include "table/table_overlays.h"
#include "table/table_pile.h"
#include "table/table_signs.h"
#include "table/table_timing.h"
#include "window/card_draw.h"
#include "window/window.h"

namespace pesten {
namespace {

// Arrays by seat have one place more than this, so a seat number indexes them directly and place 0
// stays unused.
constexpr int kMaxSeats = 6;

void draw_turn_arrow(Game& g, const Metrics& m, const Gameplay& t) {
  if (t.current_player < 1 || t.current_player > t.player_count) return;
  const double s = kArrowScale * m.S;
  const ArrowPlace a = turn_arrow_place(g);
  g.draw.sprite(SpriteId::arrow, 0, a.at.x, a.at.y, s, s, a.angle, kWhite, 1);
}

// Backing, shadow and text go down in that order. The backings leave their own colour and opacity
// behind, and draw_player_names sets neither, so both are set before each pass.
void draw_names(Game& g) {
  Draw& d = g.draw;
  draw_name_backings(g);
  d.set_font(FontId::info);
  d.set_colour(kBlack);
  d.set_alpha(kShadowAlpha);
  draw_player_names(g, kNameShadowX, kNameShadowY);
  d.set_colour(kWhite);
  d.set_alpha(1);
  draw_player_names(g, 0, 0);
}

// The suit to follow: the one chosen with a jack, else the stack top's, as it was until the
// card on its way lands. A joker shows all four suits small.
void draw_suit_indicator(Game& g, const Metrics& m, const Gameplay& t) {
  const int suit = sign_suit(t);
  if (suit == kNoSign) return;
  Draw& d = g.draw;
  d.set_font(FontId::ace);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_alpha(1);
  const std::string glyph = get_card_colour(g, suit);
  const double cx = m.W / 2.0, cy = m.H / 2.0;
  if (glyph != "X") {
    felt_glyph(g, cx, cy, glyph, kSuitIndicatorScale * m.S);
    return;
  }
  struct Small {
    int suit;
    double dx, dy;
  };
  static constexpr Small kFour[] = {
      {kSpades, -1, -1}, {kHearts, 1, -1}, {kDiamonds, -1, 1}, {kClubs, 1, 1}};
  const double off = kSmallSuitOffset * m.S, s = kSmallSuitScale * m.S;
  for (const Small& k : kFour) {
    const std::string small = get_card_colour(g, k.suit);
    felt_glyph(g, cx + k.dx * off, cy + k.dy * off, small, s);
  }
}

// A soft light round the deck's layers, under them: rings that fade outwards.
void draw_deck_glow(Game& g, const Metrics& m, Point deck, int layers, double glow) {
  Draw& d = g.draw;
  const double top = std::max(0, layers - 1), reach = kDeckGlowReach * m.CH;
  const Rect cards{deck.x - m.CW / 2.0, deck.y - m.CH / 2.0, deck.x + m.CW / 2.0 + top,
                   deck.y + m.CH / 2.0 + 0.5 * top};
  d.set_colour(kDeckGlow);
  for (int ring = 3; ring >= 1; --ring) {
    const double r = reach * ring / 3;
    d.set_alpha(kDeckGlowAlpha * glow / 3);
    d.round_rect(cards.x1 - r, cards.y1 - r, cards.x2 + r, cards.y2 + r, r + 0.1 * m.CW, false);
  }
  d.set_alpha(1);
}

struct Piles {
  Point deck, stack;  // where the next card lands on (or leaves) each pile
};

Piles draw_piles(Game& g, const Metrics& m, const Gameplay& t) {
  Piles at{pile_point(m, true), pile_point(m, false)};
  if (t.end_game) return at;
  const auto layer = [](Point p, int j) { return Point{p.x + j, p.y + 0.5 * j}; };

  const int deck_layers = pile_layers(card_count(t, kDeck));
  if (const double glow = deck_glow(t.deck_wait); glow > 0 && seat1_has_no_card_to_lay(g))
    draw_deck_glow(g, m, at.deck, deck_layers, glow);
  for (int j = 0; j < deck_layers; ++j) {
    const Point p = layer(at.deck, j);
    draw_card_pos(g, p.x, p.y, 0, t.cards[0], true, 1);
  }
  at.deck = layer(at.deck, deck_layers);

  const int n = card_count(t, kStack);
  const bool only_flying = n == 1 && card_top(t, kStack, false) == t.move_card_id;
  if (n > 0 && !only_flying) {
    const int stack_layers = pile_layers(n);
    const Card& top = t.cards[card_top(t, kStack, true)];
    for (int j = 0; j < stack_layers; ++j) {
      const Point p = layer(at.stack, j);
      draw_card_pos(g, p.x, p.y, 0, top, false, 1);
    }
    at.stack = layer(at.stack, stack_layers);
  }
  return at;
}

void draw_flying(Game& g, const Card& card, Point start, Point end, double rotation, bool back,
                 double p) {
  const Point at = flight_position(start, end, p);
  draw_card_pos(g, at.x, at.y, rotation, card, back, flight_scale(p));
}

}  // namespace

void gameplay_draw(Game& g) {
  const Gameplay& t = *g.gameplay;
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  d.set_alpha(1);

  if (!g.score_board) draw_turn_arrow(g, m, t);  // the board ends the turns
  draw_names(g);
  if (!t.end_game && !(seat1_choosing_suit(t) && !t.held_signs.on)) draw_suit_indicator(g, m, t);

  const int seats = std::min(t.player_count, kMaxSeats - 1);
  std::array<SeatVector, kMaxSeats + 1> seat{};
  for (int s = 1; s <= seats; ++s) seat[s] = set_player_drawing_coordinates(g, s);

  const Piles piles = draw_piles(g, m, t);
  const Point from_deck{std::ceil(piles.deck.x), std::ceil(piles.deck.y)};
  const double p = t.move_card_perc;

  // The card under the pointer, or the keyboard's focus, rises: the one a press would play.
  int hovered = -1;  // its list slot
  if (t.current_player == 1 && t.move_card_id == -1) hovered = seat1_card_lit(g);
  Point lifted{};
  // With hints, the cards that a press would refuse are dimmed while seat 1 may act.
  const bool dim = hints_on(g) && seat1_may_act(g) && !seat1_choosing_suit(t);
  const auto draw_seat1_card = [&](Point at, int slot) {
    if (dim && refusal(t, 1, slot) != Refusal::none)
      draw_card_face_tinted(g, at.x, at.y, t.cards[slot], kDimmedCard);
    else
      draw_card_pos(g, at.x, at.y, 0, t.cards[slot], false, 1);
  };

  std::array<int, kMaxSeats + 1> next{};  // each seat's running slot
  for (int i = 0; i < static_cast<int>(t.cards.size()); ++i) {
    const Card& c = t.cards[i];
    const bool flying = i == t.move_card_id;
    if (c.card_position == kStack) {
      if (!flying) continue;
      Point start = piles.deck;
      double turn = 0;
      const int from = t.move_card_op - 1;  // the seat it was laid from
      if (t.move_card_op >= hand_of(1) && from <= seats) {
        // From its place in the hand as drawn before it left, not from the closed-up row.
        SeatVector row = seat[from];
        int index = next[from];
        if (t.move_card_index >= 0) {
          row = seat_layout(m.W, m.H, t.player_count, from, t.move_card_held);
          index = t.move_card_index;
        }
        start = seat_card_centre(row, from, index);
        start.y -= t.move_card_lift * m.CH;
        turn = row.player_rr;
      }
      draw_flying(g, c, start, piles.stack, turn * (100 - p) / 100, false, p);
      continue;
    }
    const int s = c.card_position - 1;
    if (s < 1 || s > seats) continue;
    const Point slot = seat_card_centre(seat[s], s, next[s]);
    const double r = seat[s].player_rr;
    if (s == 1) {
      if (flying)  // leaves the deck face down and turns over halfway
        draw_flying(g, c, from_deck, slot, 0, p < kFlightTurnOver, p);
      else if (i != hovered)
        draw_seat1_card({slot.x, slot.y - seat1_card_lift(g, i) * m.CH}, i);
      else
        lifted = slot;
    } else if (flying) {
      draw_flying(g, c, from_deck, slot, p * r / 100, true, p);
    } else {
      draw_card_pos(g, slot.x, slot.y, r, c, !t.cheat, 1);
    }
    ++next[s];
  }
  if (hovered >= 0)
    draw_seat1_card({lifted.x, lifted.y - seat1_card_lift(g, hovered) * m.CH}, hovered);

  if (!t.end_game && !overlay_holds(g, Screen::table)) draw_table_overlays(g);
  draw_last_card_button(g);
  d.set_alpha(1);
}

}  // namespace pesten
