// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_about.h"

#include <algorithm>
#include <sstream>

#include "core/game.h"
#include "core/metrics.h"
#include "menu/menu.h"
#include "menu/menu_focus.h"
#include "menu/menu_layout.h"
#include "menu/menu_pages.h"
#include "menu/menu_timing.h"
#include "menu/menu_toggles.h"

namespace pesten {
namespace {

using namespace menu_timing;

// The toggle of a button, or -1.
int toggle_at(const Game& g, int code) {
  // Turns away 0, which about_code holds on a page just shown, and arrow or corner codes from
  // menu_focus.
  if (code < 1 || code > 3) return -1;
  const MenuEntry e = menu_entry(g.menu->menu_id, code);
  return e.action == MenuAction::toggle ? e.arg : -1;
}

}  // namespace

int menu_about_toggle(const Game& g) {
  // A lit toggle comes before the one last pressed, so the line follows the pointer or the focus
  // at once.
  for (int code : {1, 2, 3})
    if (toggle_at(g, code) >= 0 && menu_target_lit(g, code)) return toggle_at(g, code);
  // Each candidate is tested against the page now shown, so a code that is no toggle here falls
  // through to the next. With about_code 0 and the focus on the sound switch, the first toggle
  // among buttons 1 to 3 decides.
  for (int code : {g.menu->about_code, menu_focus(g), 1, 2, 3})
    if (toggle_at(g, code) >= 0) return toggle_at(g, code);
  return -1;
}

// Fills each line greedily. Runs of white space count as one break, and blank text gives no lines.
std::vector<std::string> wrap_words(const Draw& d, const std::string& text, double scale,
                                    double width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    // The joined line is measured whole, at scale 1. For a width of 300 at scale 0.5, a line of
    // 580 comes to 290 and stays; one of 620 comes to 310, so the word starts a new line.
    if (!lines.empty() && d.line_width(lines.back() + " " + word) * scale <= width)
      lines.back() += " " + word;
    else
      lines.push_back(word);
  }
  return lines;
}

void draw_menu_about(Game& g, double alpha) {
  const int toggle = menu_about_toggle(g);
  if (toggle < 0 || alpha <= 0) return;
  const std::string about = menu_toggle_about(toggle);
  if (about.empty()) return;
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  d.set_font(FontId::info);
  const Rect band = menu_about_band(g);
  const double pad = kAboutPad * m.S;
  const double room = band.x2 - band.x1 - 2 * pad;
  // Legible first: a line too long for the window goes on in a second one.
  const double scale = legible_scale(d, kAboutScale * m.S, m.px);
  const std::vector<std::string> lines = wrap_words(d, about, scale, room);
  std::string text;
  double widest = 0;
  for (const std::string& line : lines) {
    // "#" is the line break that text and string_height understand, so the block is measured and
    // drawn as one string.
    text += (text.empty() ? "" : "#") + line;
    widest = std::max(widest, d.line_width(line) * scale);
  }
  // This height decides how far the box rises: in a band from 500 to 540, an h of 60 puts its top
  // at 480, or at 488 if the scaled gap is 12.
  const double h = d.string_height(text) * scale + 2 * pad;
  const double cx = m.W / 2.0;
  // Under the buttons; where the room is short (over the ads banner), up into the gap it
  // leaves them.
  const double top = std::max(band.y1 - kAboutGap * m.S, std::min(band.y1, band.y2 - h));
  const Rect box{cx - widest / 2 - pad, top, cx + widest / 2 + pad, top + h};
  d.set_colour(kBlack);
  d.set_alpha(kAboutBoxAlpha * alpha);
  d.round_rect(box.x1, box.y1, box.x2, box.y2, pad, false);
  d.set_colour(kWhite);
  d.set_alpha(alpha);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.text(cx, (box.y1 + box.y2) / 2, text, scale, scale, 0);
  d.set_alpha(1);
}

}  // namespace pesten
