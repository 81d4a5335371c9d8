// SPDX-License-Identifier: GPL-3.0-or-later
// The seats' name labels, each placed by its seat's edge of the table on a dark backing.
#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "table/gameplay.h"
#include "table/seat_layout.h"
#include "table/table_geometry.h"
#include "table/table_timing.h"

namespace pesten {

// Follows the seat order of seat_layout, so a seat moved in one must move in the other. A seat
// outside 1..player_count gets a default anchor, while a player_count outside 2..4 falls through
// to the five-seat places.
NameAnchor name_anchor(int W, int H, int player_count, int seat) {
  const Metrics m = metrics_for(W, H);
  // With five seats the side names sit H/vp below the middle, because seat_layout shifts the
  // columns of seats 2 and 5 down by that same amount.
  const double ch = m.CH, low = H / 2.0 + H / static_cast<double>(m.vp_size);
  const NameAnchor bottom{W / 2.0, H - 1.3 * ch, HAlign::center};
  const NameAnchor top{W / 2.0, 1.3 * ch, HAlign::center};
  const NameAnchor right{W - 1.3 * ch, H / 2.0, HAlign::right};
  const NameAnchor left{1.3 * ch, H / 2.0, HAlign::left};
  if (seat < 1 || seat > player_count) return {};
  if (seat == 1) return bottom;
  switch (player_count) {
    case 2:
      return top;
    case 3:
      if (m.portrait) return seat == 2 ? right : left;
      if (seat == 2) return {0.83 * W - 0.8 * ch, 0.45 * H, HAlign::right};
      return {0.165 * W + 0.8 * ch, 0.45 * H, HAlign::left};
    case 4:
      return seat == 2 ? right : seat == 3 ? top : left;
    default:
      if (seat == 2) return {right.x, low, HAlign::right};
      if (seat == 3) return {0.75 * W, 1.8 * ch, HAlign::right};
      if (seat == 4) return {0.25 * W, 1.8 * ch, HAlign::left};
      return {left.x, low, HAlign::left};
  }
}

// Also leaves the info font selected in g.draw, which the width and height measurements made after
// it depend on.
double name_scale(const Game& g) {
  g.draw.set_font(FontId::info);
  return legible_scale(g.draw, kNameScale * card_scale(g), metrics(g).px);
}

namespace {

// Turns the anchor into the text's left edge first: a centred name 100 wide at x = 400 starts at
// 350, a right-aligned one at 300. The shadow's room is added at the right and bottom only.
Rect box_at(const Metrics& m, const NameAnchor& a, double text_width, double line) {
  double left = a.x - text_width / 2;
  if (a.align == HAlign::left) left = a.x;
  if (a.align == HAlign::right) left = a.x - text_width;
  const double px = kNamePadX * line, py = kNamePadY * line;
  return {left - px, a.y - line / 2 - py, left + text_width + px + kNameShadowX * m.S,
          a.y + line / 2 + py + kNameShadowY * m.S};
}

// Where the live table writes a seat's name: seat 1's rises with a hand lifted for its rows,
// and goes left of the piles where it would rise onto them.
NameAnchor live_anchor(const Game& g, int seat, double text_width, double line) {
  const Metrics m = metrics(g);
  const int players = g.gameplay->player_count;
  NameAnchor a = name_anchor(m.W, m.H, players, seat);
  // Tests the whole backing, padding and shadow included. The comparisons are strict, so boxes
  // that merely touch do not meet.
  const auto meets_pile = [&](const NameAnchor& at, bool deck) {
    const Rect pile = pile_box(m, deck), r = box_at(m, at, text_width, line);
    return r.x1 < pile.x2 && pile.x1 < r.x2 && r.y1 < pile.y2 && pile.y1 < r.y2;
  };
  if (players == 5 && m.portrait && seat != 1) {
    // A narrow window leaves a long name no room beside the piles: it stands above the pile
    // it would meet.
    for (const bool deck : {true, false})
      if (meets_pile(a, deck)) a.y = pile_box(m, deck).y1 - kPileGap * m.CH - line;
    return a;
  }
  if (seat != 1) return a;
  const double lift = seat1_hand_lift(g);
  // A hand in a single row has no lift; one in three rows lifts the name by two row steps.
  if (lift <= 0) return a;
  a.y -= lift;
  // The stack is tested against the anchor as the deck left it, and std::min keeps the second move
  // from going back to the right.
  for (const bool deck : {true, false})
    if (meets_pile(a, deck))
      a = {std::min(a.x, pile_box(m, deck).x1 - 2 * kNamePadX * line), a.y, HAlign::right};
  return a;
}

// Measured in the current font, so callers run name_scale first.
double name_line(const Game& g) {
  return g.draw.string_height("") * name_scale(g);
}

}  // namespace

// Uses the fixed anchor alone, without the live table's hand lift or its avoidance of the piles.
Rect name_box(const Metrics& m, int player_count, int seat, double text_width, double line) {
  return box_at(m, name_anchor(m.W, m.H, player_count, seat), text_width, line);
}

Rect name_box(const Game& g, int seat) {
  const double s = name_scale(g);
  const Gameplay& t = *g.gameplay;
  const std::string name = shown_name(t.player_name[seat - 1]);
  const double width = g.draw.line_width(name) * s, line = name_line(g);
  return box_at(metrics(g), live_anchor(g, seat, width, line), width, line);
}

void draw_name_backings(Game& g) {
  if (!g.gameplay) return;
  const Gameplay& t = *g.gameplay;
  Draw& d = g.draw;
  for (int seat = 1; seat <= t.player_count; ++seat) {
    // Without this an empty name would still get a backing, made of padding alone.
    if (t.player_name[seat - 1].empty()) continue;
    const Rect r = name_box(g, seat);
    d.set_colour(kBlack);
    d.set_alpha(kNameBackingAlpha);
    d.round_rect(r.x1, r.y1, r.x2, r.y2, (r.y2 - r.y1) / 2, false);
  }
}

// Takes its anchor from live_anchor with the same measurements as name_box, so the text stays on
// its backing. The offset is added afterwards and cannot change which way a name dodges a pile.
void draw_player_names(Game& g, double ox, double oy) {
  if (!g.gameplay) return;
  const Gameplay& t = *g.gameplay;
  const double S = card_scale(g), s = name_scale(g);
  g.draw.set_valign(VAlign::middle);
  for (int seat = 1; seat <= t.player_count; ++seat) {
    const std::string name = shown_name(t.player_name[seat - 1]);
    const NameAnchor a = live_anchor(g, seat, g.draw.line_width(name) * s, name_line(g));
    g.draw.set_halign(a.align);
    g.draw.text_line(a.x + ox * S, a.y + oy * S, name, s, s, 0);
  }
}

}  // namespace pesten
