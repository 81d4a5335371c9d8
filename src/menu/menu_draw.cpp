// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's drawing: buttons with their faces, arrows, falling cards, title and badge.
#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "menu/menu.h"
#include "menu/menu_about.h"
#include "menu/menu_cards.h"
#include "menu/menu_focus.h"
#include "menu/menu_layout.h"
#include "menu/menu_notice.h"
#include "menu/menu_pages.h"
#include "menu/menu_stats.h"
#include "menu/menu_timing.h"
#include "menu/menu_toggles.h"
#include "window/card_draw.h"
#include "window/window.h"

namespace pesten {
namespace {

using namespace menu_timing;

// Button faces of the fixed pages, buttons 1 to 3; the other pages' buttons are plain.
constexpr SpriteId kFaces[kFixedPageCount][3] = {
    {SpriteId::menu_play, SpriteId::menu_settings, SpriteId::menu_help},
    {SpriteId::menu_quick_game, SpriteId::menu_elimination, SpriteId::menu_custom_game},
    {SpriteId::menu_rounds, SpriteId::menu_players, SpriteId::menu_start},
    {SpriteId::menu_backgrounds, SpriteId::menu_card_backs, SpriteId::menu_name},
    {SpriteId::button, SpriteId::button, SpriteId::button},
    {SpriteId::button, SpriteId::button, SpriteId::button},
    {SpriteId::button, SpriteId::button, SpriteId::button},
    {SpriteId::button, SpriteId::button, SpriteId::button},
    {SpriteId::menu_end_game, SpriteId::menu_settings, SpriteId::menu_help},
};

// The faces whose words are drawn in Dutch as well; the others have no word of their own.
constexpr SpriteId kDutchFaces[][2] = {
    {SpriteId::menu_play, SpriteId::menu_play_nl},
    {SpriteId::menu_settings, SpriteId::menu_settings_nl},
    {SpriteId::menu_help, SpriteId::menu_help_nl},
    {SpriteId::menu_quick_game, SpriteId::menu_quick_game_nl},
    {SpriteId::menu_elimination, SpriteId::menu_elimination_nl},
    {SpriteId::menu_custom_game, SpriteId::menu_custom_game_nl},
    {SpriteId::menu_rounds, SpriteId::menu_rounds_nl},
    {SpriteId::menu_players, SpriteId::menu_players_nl},
    {SpriteId::menu_backgrounds, SpriteId::menu_backgrounds_nl},
    {SpriteId::menu_card_backs, SpriteId::menu_card_backs_nl},
    {SpriteId::menu_name, SpriteId::menu_name_nl},
};

SpriteId face(int page, int index) {
  const SpriteId english = page < kFixedPageCount ? kFaces[page][index] : SpriteId::button;
  if (language_in_use() != "nl") return english;
  for (const auto& [en, nl] : kDutchFaces)
    if (en == english) return nl;
  return english;
}

// Yellow text with a black outline one pixel wide, centred on the button. `as_written`: a
// "#" is no line break (the player's name).
void outlined_text(Draw& d, const std::string& s, double scale, double shadow_alpha,
                   double text_alpha, bool as_written = false) {
  // Offsets are taken from the current transform's origin, which menu_draw_button has moved to the
  // button's centre; without that transform the text would land in the window's corner.
  const auto put = [&](double x, double y) {
    if (as_written)
      d.text_line(x, y, s, scale, scale, 0);
    else
      d.text(x, y, s, scale, scale, 0);
  };
  d.set_font(FontId::info);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_colour(kBlack);
  d.set_alpha(shadow_alpha);
  // Eight black copies surround the centre, which is left out because the yellow text goes there.
  // The outline must come first or it would cover the text.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx != 0 || dy != 0) put(dx, dy);
  d.set_colour(kYellow);
  d.set_alpha(text_alpha);
  put(0, 0);
}

// A count or the name: a faint outline under half-strong yellow.
void counter_text(Draw& d, const std::string& s, double scale) {
  outlined_text(d, s, scale, 0.2, 0.6, true);
  d.set_alpha(1);
}

// The name's scale: lowered until it fits the face.
double name_scale(Draw& d, const std::string& name) {
  // The font is set before measuring, since the widths depend on it. line_width matches the
  // as-written drawing of the name, where "#" is an ordinary character. A name 2 * kNameMaxWidth
  // wide at scale 1 ends at 0.5 or less, and the 0.01 limit ends the loop for extremely long
  // names.
  d.set_font(FontId::info);
  double s = kNameScale;
  while (s > 0.01 && d.line_width(name) * s > kNameMaxWidth) s -= 0.01;
  return s;
}

// The scale at which a button's figures fit its face.
double figures_scale(Draw& d, const std::string& words) {
  d.set_font(FontId::info);
  const double w = d.string_width(words), h = d.string_height(words);
  double s = kTextScale;
  // Each test only lowers the scale, so the height test cannot undo the width's fit. With w twice
  // and h three times kFiguresMaxSize, the width allows 1/2 and the height then brings it down to
  // 1/3. Empty text has no width to exceed the limit, so it never divides by zero.
  if (w * s > kFiguresMaxSize) s = kFiguresMaxSize / w;
  if (h * s > kFiguresMaxSize) s = kFiguresMaxSize / h;
  return s;
}

// A statistics text at a legible `scale` reaches past its button's face rather than shrink,
// as far as the buttons beside it allow.
double statistics_width(const Metrics& m) {
  return m.portrait ? kFiguresMostWidth * m.W : kWordsTouchWidth * m.S;
}

double statistics_scale(const Draw& d, const Metrics& m, const std::string& words, double scale) {
  return fit_scale(d, words, scale, statistics_width(m),
                   m.portrait ? kWordsTouchWidth * m.S : kFiguresMostWidth * m.H);
}

// Figures' lines too wide at `scale` break before their figure ("ELIMINATION#0 OF 3"): a
// flat window has height to spare, not width.
std::string broken_figures(const Draw& d, const Metrics& m, const std::string& words,
                           double scale) {
  std::string out;
  std::size_t from = 0;
  while (from <= words.size()) {
    const std::size_t end = std::min(words.find('#', from), words.size());
    std::string line = words.substr(from, end - from);
    if (d.line_width(line) * scale > statistics_width(m)) {
      const std::size_t at = line.find_first_of("0123456789-");
      if (at != std::string::npos && at > 0 && line[at - 1] == ' ') line[at - 1] = '#';
    }
    out += (from > 0 ? "#" : "") + line;
    from = end + 1;
  }
  return out;
}

// A toggle's lamps under its words, the lit one bright.
void draw_lamps(Draw& d, const Metrics& m, const ToggleState& t, double alpha) {
  const double r = kLampRadius * m.S, y = kLampY * m.S;
  for (int i = 0; i < t.lamps; ++i) {
    const double x = (i - (t.lamps - 1) / 2.0) * kLampGap * m.S;
    const bool lit = i == t.lit;
    d.set_alpha(alpha);
    d.set_colour(lit ? kLampOn : kLampOff);
    d.circle(x, y, r, false);
    d.set_colour(lit ? kWhite : kSilver);
    d.circle(x, y, r, true);
  }
}

// The words on a button, or "".
std::string button_words(const Window& w, int page, int index) {
  if (page == 5 && index == 2) return tr("RANDOM#BACKGROUND");
  if (page == 7 && index == 2) return tr("RANDOM#CARDS");
  if (page == kInGamePage && index == 0) return tr("END#GAME");
  if (page == stats_page() && index == 2) return tr("RESET#STATISTICS");
  if (page == stats_reset_page() && index == 0) return tr("YES#RESET");
  if (page == stats_reset_page() && index == 2) return tr("NO#KEEP");
  const MenuEntry e = menu_entry(page, index + 1);
  if (e.action == MenuAction::toggle) return menu_toggle_words(w, e.arg);
  return "";
}

// The label or preview of button `index` of page `page`, drawn about the button's centre.
void draw_button_content(Game& g, const Metrics& m, int page, int index, double alpha) {
  const Window& w = *g.window;
  const int design = (page == 5 || page == 7 ? 3 : 0) + index;
  if (page == kCustomPage && index < 2) {
    counter_text(g.draw, std::to_string(index == 0 ? w.game_rounds : w.game_players),
                 kCountScale * m.S);
  } else if (page == kSettingsPage && index == 2) {
    const std::string name = shown_name(w.player_name);
    counter_text(g.draw, name, name_scale(g.draw, name) * m.S);
  } else if (const MenuEntry e = menu_entry(page, index + 1); e.action == MenuAction::figures) {
    // Legible first: the figures reach past the face rather than shrink, as far as the
    // buttons beside them allow.
    const std::string all = stats_words(w.stats, e.arg);
    const double s = legible_scale(g.draw, figures_scale(g.draw, all) * m.S, m.px);
    const std::string words = broken_figures(g.draw, m, all, s);
    outlined_text(g.draw, words, statistics_scale(g.draw, m, words, s), alpha, alpha);
  } else if (const std::string words = button_words(w, page, index); !words.empty()) {
    const MenuEntry e = menu_entry(page, index + 1);
    const bool toggle = e.action == MenuAction::toggle;
    // A toggle's words stand a little higher, over its lamps.
    const double lift = toggle ? kWordsAboveLamps * m.S : 0;
    g.draw.set_font(FontId::info);
    double s = fit_scale(g.draw, words, legible_scale(g.draw, kTextScale * m.S, m.px),
                         (m.touch ? kWordsTouchWidth : kWordsMaxWidth) * m.S,
                         (kWordsMaxHeight - 2 * lift / m.S) * m.S);
    // The statistics' buttons are read as their figures are.
    if (page == stats_page() || page == stats_reset_page())
      s = statistics_scale(g.draw, m, words, legible_scale(g.draw, s, m.px));
    if (!toggle) {
      outlined_text(g.draw, words, s, alpha, alpha);
      return;
    }
    const ToggleState t = menu_toggle_state(w, e.arg);
    const double a = t.on ? alpha : kOffWordsAlpha * alpha;
    g.draw.transform_translate(0, -lift);
    outlined_text(g.draw, words, s, a, a);
    g.draw.transform_translate(0, lift);
    draw_lamps(g.draw, m, t, alpha);
  } else if (page == kBackgroundPage || page == 5) {
    const auto tile =
        static_cast<SpriteId>(static_cast<int>(SpriteId::background_table_0) + design);
    g.draw.sprite_part(tile, 0, 0, 0, kPreviewSize, kPreviewSize, -kPreviewSize / 4 * m.S,
                       -kPreviewSize / 4 * m.S, 0.5 * m.S, 0.5 * m.S, kWhite, 1);
  } else if (page == kCardBackPage || page == 7) {
    draw_card(g, -m.CW / 2.0, -m.CH / 2.0, 0, 0, design);
  }
}

// How far the page is open in its flip, 0 to 1; 0 once it has closed.
double page_open(const Menu& menu) {
  if (menu.menu_fade_in_perc < 100) return std::max(0.0, menu.menu_fade_in_perc / 100);
  if (menu.menu_fade_out_perc < 100) return std::max(0.0, 1 - menu.menu_fade_out_perc / 100);
  return 0;
}

// Button index 0..2 of the page shown, squashed by the flip about its centre.
void menu_draw_button(Game& g, const Menu& menu, int index, double alpha) {
  const double f = page_open(menu);
  if (f <= 0) return;
  const int code = index + 1;
  // A page may have fewer than three buttons.
  if (menu_entry(menu.menu_id, code).action == MenuAction::ignored) return;
  const Metrics m = metrics(g);
  const MenuPoint c = menu_target_centre(m, code);
  const bool hover = menu_target_lit(g, code);
  // A toggle that is off shows a dimmed face.
  const MenuEntry e = menu_entry(menu.menu_id, code);
  const bool off = e.action == MenuAction::toggle && !menu_toggle_state(*g.window, e.arg).on;
  const Colour tint = off ? (hover ? kOffFaceLit : kOffFace) : hover ? kWhite : kSilver;
  Draw& d = g.draw;
  d.transform_identity();
  d.transform_scale(f, 1);
  d.transform_translate(c.x, c.y);
  d.sprite(face(menu.menu_id, index), 0, 0, 0, kFaceScale * m.S, kFaceScale * m.S, 0, tint, 1);
  draw_button_content(g, m, menu.menu_id, index, alpha);
  d.transform_identity();
}

void draw_arrow(Game& g, int code) {
  const Metrics m = metrics(g);
  const MenuPoint c = menu_target_centre(m, code);
  const bool hover = menu_target_lit(g, code);
  // One sprite serves both directions, turned half round for back. Arrows are drawn outside the
  // flip's transform, so they keep their full width while the buttons turn.
  g.draw.sprite(SpriteId::arrow, 0, c.x, c.y, kArrowScale * m.S, kArrowScale * m.S,
                code == kBack ? 180 : 0, kWhite, hover ? 1 : 0.6);
}

// The in-game menu's way back, named under its arrow: it goes back to the table, not to a page.
void draw_back_label(Game& g) {
  const Metrics m = metrics(g);
  const MenuPoint c = menu_target_centre(m, kBack);
  Draw& d = g.draw;
  d.set_font(FontId::info);
  const std::string words = tr(kBackToTable);
  // As wide as the room between the arrow and the nearest button, and inside the window.
  const double room =
      std::min(2 * (menu_target_centre(m, 1).x - kHalfSquare * m.S - c.x), 2 * c.x) -
      2 * kBackLabelGap * m.S;
  const double legible = legible_scale(d, kBackLabelScale * m.S, m.px);
  const double s = std::max(legible, fit_scale(d, words, kBackLabelScale * m.S, room));
  const double below = kArrowScale * d.sprite_height(SpriteId::arrow) / 2 * m.S;
  const double a = menu_target_lit(g, kBack) ? 1 : 0.8;
  d.transform_identity();
  d.transform_translate(c.x, c.y + below + kBackLabelGap * m.S + d.string_height(words) * s / 2);
  outlined_text(d, words, s, a, a);
  d.transform_identity();
  d.set_alpha(1);
}

void menu_draw_prev(Game& g, const Menu& menu) {
  if (menu.menu_id == kMainPage) return;
  draw_arrow(g, kBack);
  if (menu.menu_id == kInGamePage) draw_back_label(g);
}

// The in-game menu's title, where the main menu's stands.
void draw_in_game_title(Game& g, double alpha) {
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  d.set_font(FontId::info);
  const std::string words = tr(kInGameTitle);
  const double s = fit_scale(d, words, legible_scale(d, kInGameTitleScale * m.S, m.px),
                             m.W - 2 * kSoundInset * m.S);
  d.transform_identity();
  d.transform_translate(m.W / 2.0, m.H / 5.0);
  outlined_text(d, words, s, alpha, alpha);
  d.transform_identity();
  d.set_alpha(1);
}

void menu_draw_next(Game& g, const Menu& menu) {
  // The page table decides, so an arrow shows only where it leads somewhere: page 4 has a next
  // page, page 5 has none.
  if (menu_entry(menu.menu_id, kNext).action != MenuAction::ignored) draw_arrow(g, kNext);
}

// A corner switch: its words on a dark box, brighter while lit.
void draw_corner_box(Game& g, int code, const Rect& box, const char* words, double box_alpha,
                     double alpha) {
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  d.set_colour(kBlack);
  d.set_alpha(box_alpha * alpha);
  d.round_rect(box.x1, box.y1, box.x2, box.y2, kSoundPad * m.S, false);
  d.set_colour(menu_target_lit(g, code) ? kWhite : kSilver);
  d.set_alpha(alpha);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  const double scale = menu_sound_scale(d, m);
  d.text((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2, words, scale, scale, 0);
}

void menu_draw_corners(Game& g, double alpha) {
  if (menu_offers(g, kSound))
    draw_corner_box(g, kSound, menu_sound_box(g), tr(g.window->audio_muted ? kSoundOff : kSoundOn),
                    kSoundSwitchAlpha, alpha);
  if (menu_offers(g, kQuit))
    draw_corner_box(g, kQuit, menu_quit_box(g), tr(kQuitWord), kSoundBoxAlpha, alpha);
}

// One half of the title word: frame 0 its left half, frame 1 its right.
void draw_title_word(Game& g, int half, double x, double scale) {
  if (scale <= 0) return;
  const Metrics m = metrics(g);
  // Opacity follows the scale up to 1: a half at scale 0.5 is half transparent, and one grown
  // beyond 1 is simply opaque.
  g.draw.sprite(SpriteId::zub, half, x, m.H / 5.0, scale * m.S, scale * m.S, 10, kWhite,
                scale < 1 ? scale : 1);
}

void fill_window(Game& g, Colour c, double alpha) {
  g.draw.set_colour(c);
  g.draw.set_alpha(alpha);
  g.draw.rectangle(0, 0, get_width(g), get_height(g), false);
}

}  // namespace

void menu_draw(Game& g) {
  const Menu& menu = *g.menu;
  if (menu.dialog_name != kNoDialog) {
    fill_window(g, kWhite, 1);
    return;
  }
  if (overlay_holds(g, Screen::menu)) return;
  const Metrics m = metrics(g);
  if (menu.time > kFadeStart) {
    const double a =
        menu.time < kFadeStart + kFadeLength ? (menu.time - kFadeStart) / kFadeLength : 1;
    if (menu.in_game) fill_window(g, kBlack, 0.5 * a);
    g.draw.set_alpha(a);
    if (!menu.in_game) draw_menu_cards(g, menu.cards, a);
    g.draw.set_alpha(a);
    for (int i = 0; i < 3; ++i) menu_draw_button(g, menu, i, a);
    draw_menu_about(g, a * page_open(menu));
    if (menu.menu_id == kInGamePage) draw_in_game_title(g, a * page_open(menu));
    menu_draw_prev(g, menu);
    menu_draw_next(g, menu);
    menu_draw_corners(g, a);
    g.draw.set_alpha(1);
  }
  if (!menu.in_game) {
    draw_title_word(g, 0, m.W / 2.0 - 128 * m.S, menu.zub1_scale);
    draw_title_word(g, 1, m.W / 2.0 + 128 * m.S, menu.zub2_scale);
    g.draw.sprite(SpriteId::badge, 0, m.W - 24 * m.S, m.H - 32 * m.S, 0.125 * m.S, 0.125 * m.S, 0,
                  kWhite, 0.2);
  }
  draw_menu_notice(g, menu);
}

}  // namespace pesten
