// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/score_board_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/pile.h"
#include "core/game.h"
#include "core/random.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/score_board_timing.h"
#include "table/gameplay.h"
#include "table/seat_layout.h"

namespace pesten {
namespace {

constexpr double kPieceGap = 12;     // in S, between the board's pieces
constexpr double kRoomMargin = 6;    // in S, between the room's edge and an obstacle
constexpr double kBandEnough = 0.3;  // of the band: rooms that hold that much are as good

// Strict comparisons: rectangles that only share an edge do not overlap, which lets clear_room lay
// a room directly against a grown obstacle.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// The upright box of a w x h rectangle turned by `degrees` about its centre (x, y).
Rect turned_box(double x, double y, double w, double h, double degrees) {
  const double r = degrees * M_PI / 180, c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
  // A 100 x 50 rectangle turned by 90 degrees has c = 0 and s = 1, so the half-sizes become 25 and
  // 50. The absolute values keep them from going negative at other angles.
  const double hw = (w * c + h * s) / 2, hh = (w * s + h * c) / 2;
  return {x - hw, y - hh, x + hw, y + hh};
}

Rect joined(const Rect& a, const Rect& b) {
  return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

}  // namespace

// S cancels out, leaving 60 pixels per unit of row_scale: at S = 2 the usual scale is 1 and the
// pitch 60, which is 30 S. Words enlarged for legibility move apart in proportion. S must not be
// 0.
double row_step(const Metrics& m, double row_scale) {
  return kRowStep * m.S * row_scale / (kRowScale * m.S);
}

std::vector<Rect> seat_obstacles(Game& g) {
  std::vector<Rect> out;
  // With no table there is nothing to avoid, and clear_room gets the whole window.
  if (!g.gameplay) return out;
  const Gameplay& t = *g.gameplay;
  const Metrics m = metrics(g);
  for (int seat = 1; seat <= std::min(t.player_count, 5); ++seat) {
    const SeatVector v = set_player_drawing_coordinates(g, seat);
    const int n = card_count(t.cards, hand_of(seat));
    if (n > 0) {
      // Only the first and last card are measured, and the box joining them stands for the whole
      // hand. A hand of one card joins that card's box with itself.
      const Point a = seat_card_centre(v, seat, 0), z = seat_card_centre(v, seat, n - 1);
      out.push_back(joined(turned_box(a.x, a.y, m.CW, m.CH, v.player_rr),
                           turned_box(z.x, z.y, m.CW, m.CH, v.player_rr)));
    }
    if (!t.player_name[seat - 1].empty()) out.push_back(name_box(g, seat));
  }
  return out;
}

// The sides of a largest clear rectangle lie on the window's edges or on those of grown obstacles,
// so trying the pairs of these lines is enough. Ten obstacles give at most 22 lines each way,
// hence 231 pairs per axis and 53,361 candidates: the work grows with the fourth power of the
// list.
Rect clear_room(const Metrics& m, const std::vector<Rect>& obstacles, double w, double h,
                double extra_w, double extra_h) {
  const double margin = kRoomMargin * m.S;
  std::vector<double> xs{0, double(m.W)}, ys{0, double(m.H)};
  std::vector<Rect> grown;
  for (const Rect& o : obstacles) {
    const Rect r{o.x1 - margin, o.y1 - margin, o.x2 + margin, o.y2 + margin};
    grown.push_back(r);
    for (double x : {r.x1, r.x2})
      if (x > 0 && x < m.W) xs.push_back(x);
    for (double y : {r.y1, r.y2})
      if (y > 0 && y < m.H) ys.push_back(y);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  // Scores are never below 0, so the first clear candidate replaces this start; the whole window
  // comes back only when every candidate is blocked.
  Rect best{0, 0, double(m.W), double(m.H)};
  double best_score = -1, best_off = 0;
  for (std::size_t a = 0; a < xs.size(); ++a)
    for (std::size_t b = a + 1; b < xs.size(); ++b)
      for (std::size_t c = 0; c < ys.size(); ++c)
        for (std::size_t e = c + 1; e < ys.size(); ++e) {
          const Rect r{xs[a], ys[c], xs[b], ys[e]};
          if (std::any_of(grown.begin(), grown.end(),
                          [&](const Rect& o) { return overlaps(r, o); }))
            continue;
          const double rw = r.x2 - r.x1, rh = r.y2 - r.y1;
          // Holding the block comes first, then enough of the band, then the middle.
          double score = std::min({rw / std::max(w, 1.0), rh / std::max(h, 1.0), 1.0});
          // With h = 300 and extra_h = 100, a wide enough room 320 high scores 1.2. From 330 on
          // the score stays at 1.3, so larger rooms tie and the one nearest the window's middle
          // wins.
          if (score >= 1 && extra_h > 0)
            score += std::clamp(std::min((rh - h) / extra_h, rw / std::max(extra_w, 1.0)), 0.0,
                                kBandEnough);
          const double off = std::hypot((r.x1 + r.x2 - m.W) / 2, (r.y1 + r.y2 - m.H) / 2);
          if (score > best_score + 1e-9 || (score > best_score - 1e-9 && off < best_off)) {
            best = r;
            best_score = score;
            best_off = off;
          }
        }
  return best;
}

// Measures every piece first, has clear_room find a place for the block and the artwork band, then
// walks y downwards from piece to piece. It leaves FontId::info set on g.draw.
BoardLayout board_layout(Game& g, const ScoreBoard& b) {
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  BoardLayout l;
  d.set_font(FontId::info);
  const double line = d.string_height("");
  const double gap = kPieceGap * m.S;

  // The rows: their usual share of the window, or as wide as their longest needs so that no
  // name shrinks below a legible size.
  const int rows = std::clamp(b.player_total, 0, static_cast<int>(b.name.size()));
  const double row_scale = legible_scale(d, kRowScale * m.S, m.px);
  l.row_scale = row_scale;
  double half = (m.portrait ? 0.15 : 0.1) * m.W;
  {
    double widest = 0;
    for (int i = 0; i < rows; ++i)
      widest = std::max(widest, (d.line_width(shown_name(b.name[i])) +
                                 d.string_width(std::to_string(b.point[i]))) *
                                    row_scale);
    // In landscape with W = 1000, S = 1 and a widest row of 300 pixels this gives (300 + 30 + 8) /
    // 2 = 169, between the least half of 100 and the most of 420.
    half = std::clamp((widest + (kNameIndent + kNameGap) * m.S) / 2, half, kRankingMostHalf * m.W);
  }
  const bool elimination = g.gamecontrol && g.gamecontrol->game_mode == kElimination;
  // Four rows take three pitches plus one line of text. No rows count as one, so the height never
  // turns negative.
  const double rows_h = (std::max(rows, 1) - 1) * row_step(m, l.row_scale) +
                        (elimination ? kRowHalf * m.S : 0) + line * row_scale;

  const std::string headline = b.alt_words ? b.alt_words() : b.alt_text;
  const double head_scale = legible_scale(d, kHeadlineScale * m.S, m.px);
  const double head_w = headline.empty() ? 0 : d.string_width(headline) * head_scale;
  const double head_h = headline.empty() ? 0 : line * head_scale + gap;

  const bool shown_deal = b.deal_number && *b.deal_number <= kShortDeals;
  const std::string deal = shown_deal ? deal_words(*b.deal_number) : std::string();
  l.deal_scale = shown_deal ? legible_scale(d, kDealTextScale * m.S, m.px) : 0;
  const double deal_w = shown_deal ? d.string_width(deal) * l.deal_scale : 0;
  const double deal_h = shown_deal ? line * l.deal_scale + gap : 0;

  // With S = 1 and a finger side of 60 the button is 60 high rather than 44.
  const double button_h = 2 * std::max(kReplayButtonHalfHeight * m.S, finger_side(m) / 2);
  const double button_w = 2 * kReplayButtonHalfWidth * m.S;
  const double replay_h = b.replay_offered ? button_h + gap : 0;

  const double block_w = std::max({head_w, 2 * half, deal_w, b.replay_offered ? button_w : 0.0});
  // Each optional piece brings its own gap and is 0 when absent, so the rows need none here.
  const double block_h = head_h + rows_h + replay_h + deal_h;

  // The artworks at their largest, as they pop up, turned.
  const double art_w = d.sprite_width(SpriteId::win_left) * kArtworkPeak * m.S;
  const double art_h = d.sprite_height(SpriteId::win_left) * kArtworkPeak * m.S;
  const Rect one = turned_box(0, 0, art_w, art_h, kArtworkTurn);
  const double band_w = 2 * kArtworkOffset * m.S + (one.x2 - one.x1);
  const double band_h = one.y2 - one.y1;

  l.room = clear_room(m, seat_obstacles(g), block_w, block_h, band_w, band_h + gap);
  const double rw = l.room.x2 - l.room.x1, rh = l.room.y2 - l.room.y1;
  // The artworks get what the block leaves: a room 500 high, a block of 300, a gap of 12 and a
  // band of 376 give 188 / 376 = 0.5, if the width allows it. A block that fills the room gives 0,
  // and then no band or gap is reserved.
  l.art_scale = std::clamp(std::min((rh - block_h - gap) / band_h, rw / band_w), 0.0, 1.0);
  const double art_room = l.art_scale > 0 ? band_h * l.art_scale + gap : 0;
  // Splits the spare height evenly above and below. A block taller than the room starts at the
  // room's top and runs over at the bottom.
  double y = l.room.y1 + std::max(0.0, (rh - block_h - art_room) / 2);
  l.mid_x = (l.room.x1 + l.room.x2) / 2;
  l.art_y = y + band_h * l.art_scale / 2;
  y += art_room;
  // Only the drawn scale is fitted to the room's width; the height set aside stays that of
  // head_scale, so the pieces below do not shift.
  l.headline_scale = headline.empty() ? 0 : fit_scale(d, headline, head_scale, rw);
  l.headline_y = y + line * head_scale / 2;
  y += head_h;
  l.row_half = std::min(half, rw / 2);
  l.first_row_y = y + line * row_scale / 2;
  y += rows_h + gap;
  if (b.replay_offered) {
    l.replay = {l.mid_x - button_w / 2, y, l.mid_x + button_w / 2, y + button_h};
    y += replay_h;
  }
  l.deal_y = y + line * l.deal_scale / 2;
  return l;
}

}  // namespace pesten
