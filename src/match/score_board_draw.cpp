// SPDX-License-Identifier: GPL-3.0-or-later
// The score board over the table: veil, ranking, the two artworks and the headline.
#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/score_board_timing.h"
#include "table/gameplay.h"

namespace pesten {
namespace {

constexpr double kVeilAlpha = 0.5;
constexpr double kVeilFrames = 120;                       // the veil darkens over two seconds
constexpr double kRankingFrom = 90, kRankingFade = 30;    // then the ranking fades in
constexpr double kHeadlineFrom = 10, kHeadlineFade = 30;  // the headline comes first
constexpr double kHeadlineAlpha = 0.8, kHeadlineScale = 0.8;
constexpr double kRowScale = 0.5, kRowStep = 30, kRowHalf = 15, kNameIndent = 30;
constexpr double kShadowX = 3, kShadowY = 2, kShadowAlpha = 0.5;
constexpr double kNameGap = 8;             // the least room between a long name and its points
constexpr double kRankingMostHalf = 0.42;  // of the width: the rows keep off the edges
constexpr double kTextRoom = 0.9;          // of the window's width, for a headline
constexpr double kArtworkOffset = 128, kArtworkTurn = 10;
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kOrange{255, 160, 64};

// 0 before `from`, rising to 1 over `frames`.
double fade_in(double time, double from, double frames) {
  return std::clamp((time - from) / frames, 0.0, 1.0);
}

void draw_row(Draw& d, const Metrics& m, double x1, double x2, double y, int rank,
              const std::string& name, int points) {
  const double s = kRowScale * m.S;
  const std::string score = std::to_string(points);
  // A long name (up to 14 letters) shrinks rather than run into its points.
  const double name_x = x1 + kNameIndent * m.S;
  const double room = x2 - d.string_width(score) * s - kNameGap * m.S - name_x;
  const double width = d.line_width(name);
  const double name_scale = width * s > room && width > 0 ? std::max(room, 0.0) / width : s;
  d.set_halign(HAlign::left);
  d.text(x1, y, std::to_string(rank) + ".", s, s, 0);
  d.text_line(name_x, y, name, name_scale, name_scale, 0);  // as written, "#" and all
  d.set_halign(HAlign::right);
  d.text(x2, y, score, s, s, 0);
}

// Half the ranking's width. On a phone's narrow screen it widens as far as its longest row
// needs, so that no name shrinks below a legible size.
double ranking_half_width(Draw& d, const ScoreBoard& b, const Metrics& m, int rows) {
  const double half = (m.portrait ? 0.15 : 0.1) * m.W;
  if (!m.touch) return half;
  const double s = kRowScale * m.S;
  double row = 0;
  for (int i = 0; i < rows; ++i)
    row = std::max(row, (d.line_width(b.name[i]) + d.string_width(std::to_string(b.point[i]))) * s);
  const double need = row + (kNameIndent + kNameGap) * m.S;
  return std::clamp(need / 2, half, kRankingMostHalf * m.W);
}

void draw_ranking(Game& g, const ScoreBoard& b, const Metrics& m) {
  Draw& d = g.draw;
  const double a = fade_in(b.time, kRankingFrom, kRankingFade);
  const bool elimination = g.gamecontrol && g.gamecontrol->game_mode == kElimination;
  const std::string own = g.gameplay ? g.gameplay->player_name[0] : std::string();
  d.set_font(FontId::info);
  d.set_valign(VAlign::middle);
  const int rows = std::clamp(b.player_total, 0, static_cast<int>(b.name.size()));
  const double half = ranking_half_width(d, b, m, rows);
  const double x1 = m.W / 2.0 - half, x2 = m.W / 2.0 + half;
  // The rows' middles, with the gap before an eliminated player, are centred on the window.
  const double block =
      (std::max(rows, 1) - 1) * kRowStep * m.S + (elimination ? kRowHalf * m.S : 0);
  double y = (m.H - block) / 2;
  for (int i = 0; i < rows; ++i) {
    const bool set_apart = elimination && i == rows - 1;
    if (set_apart) y += kRowHalf * m.S;
    const bool mine = b.name[i] == own;
    d.set_colour(kBlack);
    d.set_alpha(kShadowAlpha * a);
    draw_row(d, m, x1 + kShadowX * m.S, x2 + kShadowX * m.S, y + kShadowY * m.S, i + 1,
             shown_name(b.name[i]), b.point[i]);
    Colour c = mine ? kYellow : kWhite;
    if (set_apart) c = mine ? kOrange : kGrey;
    d.set_colour(c);
    d.set_alpha(a);
    draw_row(d, m, x1, x2, y, i + 1, shown_name(b.name[i]), b.point[i]);
    y += kRowStep * m.S;
  }
}

void draw_artworks(Game& g, const ScoreBoard& b, const Metrics& m) {
  // The artworks' words are drawn in English and in Dutch.
  const bool dutch = language_in_use() == "nl";
  SpriteId left = SpriteId::neutral, right = SpriteId::neutral;
  if (b.win) {
    left = dutch ? SpriteId::win_left_nl : SpriteId::win_left;
    right = dutch ? SpriteId::win_right_nl : SpriteId::win_right;
  } else if (b.lose) {
    left = dutch ? SpriteId::lose_left_nl : SpriteId::lose_left;
    right = dutch ? SpriteId::lose_right_nl : SpriteId::lose_right;
  }
  const auto pop = [&](SpriteId s, double scale, double x) {
    if (scale <= 0) return;
    g.draw.sprite(s, 0, x, m.H / 5.0, scale * m.S, scale * m.S, kArtworkTurn, kWhite,
                  std::min(1.0, scale));
  };
  pop(left, b.zub1_scale, m.W / 2.0 - kArtworkOffset * m.S);
  pop(right, b.zub2_scale, m.W / 2.0 + kArtworkOffset * m.S);
}

void draw_headline(Game& g, const ScoreBoard& b, const Metrics& m) {
  if (b.alt_text.empty()) return;
  const std::string text = b.alt_words ? b.alt_words() : b.alt_text;
  Draw& d = g.draw;
  const double x = 0.5 * m.W, y = 0.35 * m.H;
  d.set_font(FontId::info);
  const double s = fit_scale(d, text, kHeadlineScale * m.S, kTextRoom * m.W);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_alpha(kHeadlineAlpha * fade_in(b.time, kHeadlineFrom, kHeadlineFade));
  d.set_colour(kBlack);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) d.text(x + dx, y + dy, text, s, s, 0);
  d.set_colour(kYellow);
  d.text(x, y, text, s, s, 0);
}

// The deal's number, faint under the ranking, and a quick game's replay button.
void draw_deal(Game& g, const ScoreBoard& b, const Metrics& m) {
  if (!b.deal_number) return;
  Draw& d = g.draw;
  const double a = fade_in(b.time, kRankingFrom, kRankingFade);
  const std::string deal = fill(tr("Deal {1}"), {std::to_string(*b.deal_number)});
  d.set_font(FontId::info);
  const double s =
      fit_scale(d, deal, touch_legible_scale(d, m, kDealTextScale * m.S), kTextRoom * m.W);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(kWhite);
  d.set_alpha(kHeadlineAlpha * a);
  d.text(m.W / 2.0, kDealNumberY * m.H, deal, s, s, 0);
  // Offered once a click would be taken.
  if (!b.replay_offered || b.time < kBoardDismissTime) return;
  const Rect r = replay_button(m);
  const bool hover = r.contains(g.input.pointer_x, g.input.pointer_y);
  d.set_alpha(1);
  d.set_colour(hover ? kOrange : kBlack);
  const double corner = kReplayButtonHalfHeight * m.S / 2;
  d.round_rect(r.x1, r.y1, r.x2, r.y2, corner, false);
  d.set_colour(kYellow);
  d.round_rect(r.x1, r.y1, r.x2, r.y2, corner, true);
  const std::string again = tr("Play this deal again");
  const double ts = fit_scale(d, again, kRowScale * m.S,
                              r.x2 - r.x1 - kReplayButtonHalfHeight * m.S, r.y2 - r.y1);
  d.text((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, again, ts, ts, 0);
}

}  // namespace

void score_board_draw(Game& g) {
  if (overlay_holds(g, Screen::score_board)) return;
  const ScoreBoard& b = *g.score_board;
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  d.set_colour(kBlack);
  d.set_alpha(kVeilAlpha * std::min(1.0, b.time / kVeilFrames));
  d.rectangle(0, 0, m.W, m.H, false);
  if (b.time > kRankingFrom) draw_ranking(g, b, m);
  draw_artworks(g, b, m);
  draw_headline(g, b, m);
  draw_deal(g, b, m);
  d.set_alpha(1);
}

}  // namespace pesten
