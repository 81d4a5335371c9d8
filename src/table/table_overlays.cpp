// SPDX-License-Identifier: GPL-3.0-or-later
// The overlays above the table: help icon, shuffle banner, message, penalty, suit chooser.
#include "table/table_overlays.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "table/banner_place.h"
#include "table/felt_glyph.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/step_gates.h"
#include "table/table_geometry.h"
#include "table/table_signs.h"
#include "table/table_timing.h"
#include "window/card_draw.h"

namespace pesten {
namespace {

void draw_help_icon(Game& g, const Metrics& m) {
  // The store app has a help button of its own in the app bar.
  if (g.runtime.kind() == PlatformKind::store) return;
  const double s = kHelpIconScale * m.S;
  g.draw.sprite(SpriteId::help, 0, m.W - kHelpIconInset * m.S, kHelpIconInset * m.S, s, s, 0,
                kWhite, 1);
}

// Three bars on a dark disc, as the menu's corner switches are drawn, brighter while lit.
void draw_menu_icon(Game& g, const Metrics& m) {
  Draw& d = g.draw;
  const double c = kHelpIconInset * m.S;
  d.set_colour(kBlack);
  d.set_alpha(kMenuIconAlpha);
  d.circle(c, c, kMenuIconRadius * m.S, false);
  const InputState& in = g.input;
  d.set_colour(menu_square(m).contains(in.pointer_x, in.pointer_y) ? kWhite : kMenuBarDim);
  d.set_alpha(1);
  const double half = kMenuBarHalf * m.S, bar = kMenuBarHeight * m.S / 2;
  for (int i = -1; i <= 1; ++i) {
    const double y = c + i * kMenuBarGap * m.S;
    d.round_rect(c - half, y - bar, c + half, y + bar, bar, false);
  }
}

struct ShufflePlace {
  Rect box;
  double scale = 1;  // of its words, in font_info
};

ShufflePlace shuffle_place(Game& g, const Metrics& m, const std::string& text) {
  Draw& d = g.draw;
  d.set_font(FontId::info);
  // The words and the two cards beside them stay inside the window.
  const double scale = fit_scale(d, text, legible_scale(d, kBannerTextScale * m.S, m.px),
                                 m.W - 2 * kBannerMargin * m.S - 2 * m.CW);
  return {clear_place(shuffle_box(m, d.string_width(text) * scale + 2 * m.CW,
                                  d.string_height(text) * scale),
                      banner_obstacles(g), m.W, m.H),
          scale};
}

void draw_shuffle_banner(Game& g, const Metrics& m, double p) {
  Draw& d = g.draw;
  const std::string text = tr("Shuffling cards");
  const auto [box, scale] = shuffle_place(g, m, text);
  const double a = shuffle_opacity(p);
  const double text_alpha = a / kShuffleAlpha;

  d.set_colour(kBlack);
  d.set_alpha(a);
  d.round_rect(box.x1, box.y1, box.x2, box.y2, kBannerRadius * m.S, false);

  d.set_colour(kWhite);
  d.set_alpha(text_alpha);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::middle);
  d.text((box.x1 + box.x2) / 2 + 2 * m.S, (box.y1 + box.y2) / 2, text, scale, scale, 0);

  const Card faceless = create_card(kNoFace, 0, -1);
  const double card_scale = shuffle_card_scale(m, box.y2 - box.y1);
  for (int i = kShuffleFirstCard; i >= kShuffleLastCard; --i) {
    const ShuffleCard c = shuffle_card(m, box, i, p);
    d.set_alpha(text_alpha);
    draw_card_pos(g, c.x, c.y, c.rotation, faceless, true, card_scale);
  }
}

void draw_suit_chooser(Game& g, const Metrics& m) {
  Draw& d = g.draw;
  draw_banner(g, tr("Choose a new suit..."), 1);
  // Where the table takes the presses, measured before the glyphs' font is set.
  const std::vector<Rect> clear_of = suit_chooser_clear_of(g);
  std::array<Rect, 4> area;
  std::array<bool, 4> lit{};
  for (int i = 0; i < 4; ++i) {
    area[static_cast<std::size_t>(i)] = suit_button(m, clear_of, i);
    lit[static_cast<std::size_t>(i)] = suit_area_lit(g, i, area[static_cast<std::size_t>(i)]);
  }
  d.set_font(FontId::ace);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  for (int i = 0; i < 4; ++i) {
    const Rect r = area[static_cast<std::size_t>(i)];
    d.set_colour(lit[static_cast<std::size_t>(i)] ? kWhite : kBlack);
    d.set_alpha(kShadowAlpha);
    d.round_rect(r.x1, r.y1, r.x2, r.y2, kBannerRadius * m.S, false);
    d.set_alpha(1);
    const std::string glyph = get_card_colour(g, suit_of_area(i));
    const Point c{(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
    // A glyph shrinks with a button that is lower than the table's scale would have it.
    const double s = std::min(m.S, kGlyphRoom * (r.y2 - r.y1) / d.string_height(glyph));
    felt_glyph(g, c.x, c.y, glyph, s);
  }
}

}  // namespace

void draw_banner(Game& g, const std::string& text, double b) {
  Draw& d = g.draw;
  const Metrics m = metrics(g);
  d.set_font(FontId::info);
  // The box is wider than its words: the words shrink so that the box stays inside the window.
  const double scale = fit_scale(d, text, legible_scale(d, kBannerTextScale * m.S, m.px),
                                 (m.W - 2 * kBannerMargin * m.S) / (2 * kBannerWidth));
  Rect box = banner_box(m, d.string_width(text) * scale, d.string_height(text) * scale);
  // Over the table, in room that no name, arrow or card takes.
  if (g.gameplay && !g.menu) {
    std::vector<Rect> keep_clear = banner_obstacles(g);
    if (g.gameplay->shuffle_cards)  // drawn under this one
      keep_clear.push_back(shuffle_place(g, m, tr("Shuffling cards")).box);
    d.set_font(FontId::info);
    box = clear_place(box, keep_clear, m.W, m.H);
  }
  const double x = (box.x1 + box.x2) / 2, y = (box.y1 + box.y2) / 2;
  d.set_colour(kBlack);
  d.set_alpha(kShadowAlpha * b);
  d.round_rect(box.x1, box.y1, box.x2, box.y2, kBannerRadius * m.S, false);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(x + kNameShadowX * m.S, y + kNameShadowY * m.S, text, scale, scale, 0);
  d.set_colour(kWhite);
  d.set_alpha(b);
  d.text(x, y, text, scale, scale, 0);
  d.set_alpha(1);
}

void draw_table_overlays(Game& g) {
  const Gameplay& t = *g.gameplay;
  const Metrics m = metrics(g);
  draw_help_icon(g, m);
  draw_menu_icon(g, m);
  if (t.shuffle_cards) draw_shuffle_banner(g, m, t.shuffle_perc);
  const TableBanner b = table_banner(t);
  if (b.words) draw_banner(g, b.words(), b.opacity);
  // A message hides the suit choice until it is gone; the chooser opens once the jack lands.
  if (!b.message && !t.held_signs.on && seat1_choosing_suit(t)) draw_suit_chooser(g, m);
  g.draw.set_alpha(1);
}

}  // namespace pesten
