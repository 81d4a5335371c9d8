// SPDX-License-Identifier: GPL-3.0-or-later
// The score board over the table: veil, ranking, the two artworks and the headline.
#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/score_board_layout.h"
#include "match/score_board_timing.h"
#include "table/gameplay.h"

namespace pesten {

// The pattern is translated before the number is filled in, so one translatable string serves
// every deal; number 42 gives "Deal 42" in English.
std::string deal_words(std::uint64_t number) {
  return fill(tr("Deal {1}"), {std::to_string(number)});
}

namespace {

constexpr double kVeilAlpha = 0.5;
constexpr double kVeilFrames = 120;                       // the veil darkens over two seconds
// The fade ends at 90 + 30 = 120, the moment the veil reaches its full darkness.
constexpr double kRankingFrom = 90, kRankingFade = 30;    // then the ranking fades in
constexpr double kHeadlineFrom = 10, kHeadlineFade = 30;  // the headline comes first
constexpr double kHeadlineAlpha = 0.8;
constexpr double kShadowX = 3, kShadowY = 2, kShadowAlpha = 0.5;
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kOrange{255, 160, 64};

// 0 before `from`, rising to 1 over `frames`.
double fade_in(double time, double from, double frames) {
  // With from 90 and frames 30, time 105 gives 0.5; the clamp holds the result at 1 from 120 on.
  return std::clamp((time - from) / frames, 0.0, 1.0);
}

// Called twice for each row, first for the shadow and then for the text, with both ends shifted
// alike, so the name shrinks by the same amount in both.
void draw_row(Draw& d, const Metrics& m, double s, double x1, double x2, double y, int rank,
              const std::string& name, int points) {
  const std::string score = std::to_string(points);
  // A long name (up to 14 letters) shrinks rather than run into its points.
  const double name_x = x1 + kNameIndent * m.S;
  const double room = x2 - d.string_width(score) * s - kNameGap * m.S - name_x;
  const double width = d.line_width(name);
  // A name 200 wide at scale 0.5 needs 100; with room for 80 it is drawn at 80 / 200 = 0.4.
  // Negative room gives scale 0 rather than a mirrored name, and the width test avoids dividing by
  // zero.
  const double name_scale = width * s > room && width > 0 ? std::max(room, 0.0) / width : s;
  d.set_halign(HAlign::left);
  d.text(x1, y, std::to_string(rank) + ".", s, s, 0);
  d.text_line(name_x, y, name, name_scale, name_scale, 0);  // as written, "#" and all
  d.set_halign(HAlign::right);
  d.text(x2, y, score, s, s, 0);
}

void draw_ranking(Game& g, const ScoreBoard& b, const Metrics& m, const BoardLayout& l) {
  Draw& d = g.draw;
  const double a = fade_in(b.time, kRankingFrom, kRankingFade);
  const bool elimination = g.gamecontrol && g.gamecontrol->game_mode == kElimination;
  // A row's index is its rank and not a seat, so the player's own row is found by comparing names
  // with seat 0.
  const std::string own = g.gameplay ? g.gameplay->player_name[0] : std::string();
  d.set_font(FontId::info);
  d.set_valign(VAlign::middle);
  // Keeps the loop inside the six-element arrays: a total of 8 would draw 6 rows, a negative one
  // none.
  const int rows = std::clamp(b.player_total, 0, static_cast<int>(b.name.size()));
  const double x1 = l.mid_x - l.row_half, x2 = l.mid_x + l.row_half;
  double y = l.first_row_y;
  for (int i = 0; i < rows; ++i) {
    // Only an elimination match parts its last row from the others, by a gap above it and by its
    // own colours.
    const bool set_apart = elimination && i == rows - 1;
    if (set_apart) y += kRowHalf * m.S;
    const bool mine = b.name[i] == own;
    // The shadow goes first so that the coloured text covers it, and its alpha follows the same
    // fade.
    d.set_colour(kBlack);
    d.set_alpha(kShadowAlpha * a);
    draw_row(d, m, l.row_scale, x1 + kShadowX * m.S, x2 + kShadowX * m.S, y + kShadowY * m.S, i + 1,
             shown_name(b.name[i]), b.point[i]);
    Colour c = mine ? kYellow : kWhite;
    if (set_apart) c = mine ? kOrange : kGrey;
    d.set_colour(c);
    d.set_alpha(a);
    draw_row(d, m, l.row_scale, x1, x2, y, i + 1, shown_name(b.name[i]), b.point[i]);
    y += row_step(m, l.row_scale);
  }
}

void draw_artworks(Game& g, const ScoreBoard& b, const Metrics& m, const BoardLayout& l) {
  // The artworks' words are drawn in English and in Dutch.
  const bool dutch = language_in_use() == "nl";
  // These stay in use when the deal was neither won nor lost for the player; should both flags be
  // set, the win counts.
  SpriteId left = SpriteId::neutral, right = SpriteId::neutral;
  if (b.win) {
    left = dutch ? SpriteId::win_left_nl : SpriteId::win_left;
    right = dutch ? SpriteId::win_right_nl : SpriteId::win_right;
  } else if (b.lose) {
    left = dutch ? SpriteId::lose_left_nl : SpriteId::lose_left;
    right = dutch ? SpriteId::lose_right_nl : SpriteId::lose_right;
  }
  // Where the room is short they shrink, closer together, rather than cover a seat.
  const double k = l.art_scale * m.S;
  const auto pop = [&](SpriteId s, double scale, double x) {
    // The scales are 0 until score_board_step starts the pop-up, so nothing is drawn before then.
    if (scale <= 0 || k <= 0) return;
    // The pop-up scale also serves as opacity: at 0.4 the artwork is 40% opaque, and above 1 it
    // only grows larger.
    g.draw.sprite(s, 0, x, l.art_y, scale * k, scale * k, kArtworkTurn, kWhite,
                  std::min(1.0, scale));
  };
  pop(left, b.zub1_scale, l.mid_x - kArtworkOffset * k);
  // The right-hand artwork has its own scale because its pop-up starts kArtworkLag frames after
  // the left one's.
  pop(right, b.zub2_scale, l.mid_x + kArtworkOffset * k);
}

void draw_headline(Game& g, const ScoreBoard& b, const BoardLayout& l) {
  // alt_text decides whether there is a headline at all, even when alt_words would supply the
  // drawn wording.
  if (b.alt_text.empty()) return;
  const std::string text = b.alt_words ? b.alt_words() : b.alt_text;
  Draw& d = g.draw;
  const double x = l.mid_x, y = l.headline_y;
  d.set_font(FontId::info);
  const double s = l.headline_scale;
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_alpha(kHeadlineAlpha * fade_in(b.time, kHeadlineFrom, kHeadlineFade));
  d.set_colour(kBlack);
  // Eight black copies, each one unit off, form an outline under the yellow text; the centre is
  // skipped because that text covers it. Unlike the row shadows, these offsets are not scaled by
  // S.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) d.text(x + dx, y + dy, text, s, s, 0);
  d.set_colour(kYellow);
  d.text(x, y, text, s, s, 0);
}

// The deal's number, faint under the ranking, and a quick game's replay button.
void draw_deal(Game& g, const ScoreBoard& b, const BoardLayout& l) {
  Draw& d = g.draw;
  const double a = fade_in(b.time, kRankingFrom, kRankingFade);
  d.set_font(FontId::info);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  // A layout scale of 0 leaves the number out, and the optional is read only once it is known to
  // hold a value.
  if (l.deal_scale > 0 && b.deal_number) {
    d.set_colour(kWhite);
    d.set_alpha(kHeadlineAlpha * a);
    d.text(l.mid_x, l.deal_y, deal_words(*b.deal_number), l.deal_scale, l.deal_scale, 0);
  }
  // Offered once a click would be taken.
  if (!b.replay_offered || b.time < kBoardDismissTime) return;
  // score_board_step tests a press against this same rectangle through replay_button, so a change
  // to the button's place belongs in board_layout, where both get it.
  const Rect r = l.replay;
  const double h = r.y2 - r.y1;
  const bool hover = r.contains(g.input.pointer_x, g.input.pointer_y) || b.replay_focused;
  // The text drawn before leaves its own alpha set, which would otherwise make the button
  // translucent.
  d.set_alpha(1);
  d.set_colour(hover ? kOrange : kBlack);
  d.round_rect(r.x1, r.y1, r.x2, r.y2, h / 4, false);
  d.set_colour(kYellow);
  d.round_rect(r.x1, r.y1, r.x2, r.y2, h / 4, true);
  const std::string again = tr("Play this deal again");
  // The legible size is still fitted to the button, with half its height kept free across the
  // width: a button 200 wide and 40 high leaves 180 for the label.
  const double ts = fit_scale(d, again, legible_scale(d, kRowScale * metrics(g).S, metrics(g).px),
                              r.x2 - r.x1 - h / 2, h);
  d.text((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, again, ts, ts, 0);
}

}  // namespace

// Draws from back to front, so the veil darkens the table but not the board's own pieces. The
// animation follows b.time, which score_board_step advances; that step stops under the same
// overlay test, so the board resumes where it left off.
void score_board_draw(Game& g) {
  if (overlay_holds(g, Screen::score_board)) return;
  const ScoreBoard& b = *g.score_board;
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  d.set_colour(kBlack);
  // Half of the final darkness is reached at time 60, an alpha of 0.25, and it stays at 0.5 from
  // 120 on.
  d.set_alpha(kVeilAlpha * std::min(1.0, b.time / kVeilFrames));
  d.rectangle(0, 0, m.W, m.H, false);
  // Worked out once and handed to every piece, so that they share one arrangement within the
  // frame.
  const BoardLayout l = board_layout(g, b);
  if (b.time > kRankingFrom) draw_ranking(g, b, m, l);
  draw_artworks(g, b, m, l);
  draw_headline(g, b, l);
  draw_deal(g, b, l);
  // The pieces leave their own alpha behind; resetting it keeps the board's fades out of whatever
  // is drawn next.
  d.set_alpha(1);
}

}  // namespace pesten
