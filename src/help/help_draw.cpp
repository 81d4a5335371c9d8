// SPDX-License-Identifier: GPL-3.0-or-later
// The rules screen's drawing: a half-dark veil, the page's lines, its example card and the
// footer.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/game.h"
#include "core/metrics.h"
#include "core/translate.h"
#include "core/utf8.h"
#include "help/help.h"
#include "help/help_pages.h"
#include "help/help_timing.h"
#include "window/card_draw.h"

namespace pesten {
namespace {

using namespace help_timing;

constexpr const char* kFooter = N_("(click or tap to continue)");
constexpr double kFooterScale = 0.4;
constexpr double kFooterRoom = 0.8;  // of the window's width, left of its right-hand end

// White text over a black shadow offset by (kShadowX S, kShadowY S).
constexpr double kShadowX = 3, kShadowY = 2;

void shadowed_text(Draw& d, double x, double y, const std::string& s, double scale, double S,
                   double alpha) {
  d.set_colour(kBlack);
  d.set_alpha(0.5 * alpha);
  d.text(x + kShadowX * S, y + kShadowY * S, s, scale, scale, 0);
  d.set_colour(kWhite);
  d.set_alpha(alpha);
  d.text(x, y, s, scale, scale, 0);
}

}  // namespace

double help_text_scale(const Draw& d, const Metrics& m) {
  const double x0 = m.portrait ? m.W / 8.0 : m.W / 4.0;
  const double width = d.string_width(std::string(kHelpFitLetters, 'M'));
  // As large as the margins allow in either orientation, and a line with its shadow no taller
  // than the line step (the font's line skip), so that a short window's lines keep apart.
  const double line = d.string_height("");
  double t = line > 0 ? (kHelpLineStep - kShadowY) * m.S / line : 1;
  while (t > 0.01 && x0 + width * t > m.W - x0) t -= 0.01;
  return t;
}

double help_line_scale(const Draw& d, const Metrics& m, const std::string& line, double x,
                       double t) {
  // The page's scale is chosen for lines of kHelpLineMax letters; only a longer one, as a
  // translation may have, is measured and shrunk to end half a margin from the window's edge.
  if (utf8_decode(line).size() <= kHelpLineMax) return t;
  const double x0 = m.portrait ? m.W / 8.0 : m.W / 4.0;
  return fit_scale(d, line, t, m.W - x0 / 2 - x);
}

HelpLayout help_layout(const Draw& d, const Metrics& m, const HelpPage& page,
                       const std::string& footer) {
  HelpLayout l;
  l.x0 = m.portrait ? m.W / 8.0 : m.W / 4.0;
  l.text_scale = help_text_scale(d, m);
  l.step = kHelpLineStep * m.S;
  const double line = d.string_height("") * l.text_scale;
  const double n = static_cast<double>(std::max<std::size_t>(page.lines.size(), 1));
  // A quarter down, or in the middle where the window is tall enough to leave room over.
  const double block = line + (n - 1) * l.step + 2 * l.step;
  l.first_y = std::max(0.25 * m.H, (m.H - block) / 2 + line);
  const double last = l.first_y + (n - 1) * l.step;
  // Portrait's smaller text needs one more line beside the card.
  l.aside = page.example ? (m.portrait ? 5 : 4) : 0;
  l.indent = 0.8 * m.CW;
  if (page.example) {
    // Beside the lines that move aside for it, no taller than they stand.
    const double top = l.first_y - line, bottom = l.first_y + (l.aside - 1.0) * l.step;
    const double r = page.example->rotation * M_PI / 180;
    const double tall = m.CH * std::abs(std::cos(r)) + m.CW * std::abs(std::sin(r));
    l.card_scale = tall > 0 ? std::min(1.0, (bottom - top) / tall) : 1;
    l.card_x = l.x0;
    l.card_y = (top + bottom) / 2;
  }
  l.footer_x = 0.9 * m.W;
  l.footer_y = std::min(0.85 * m.H, last + 2 * l.step);
  // Legible, unless the window is too small for it to keep off the lines.
  for (const bool legible : {true, false}) {
    const double base = kFooterScale * m.S;
    l.footer_scale =
        fit_scale(d, footer, legible ? legible_scale(d, base, m.px) : base, kFooterRoom * m.W);
    const Rect foot{l.footer_x - d.string_width(footer) * l.footer_scale,
                    l.footer_y - d.string_height(footer) * l.footer_scale, l.footer_x, l.footer_y};
    bool clear = true;
    for (std::size_t i = 0; i < page.lines.size() && clear; ++i) {
      if (page.lines[i].empty()) continue;
      const std::string text = tr(page.lines[i]);
      const double x = l.x0 + (i < l.aside ? l.indent : 0), y = l.first_y + double(i) * l.step;
      const double ts = help_line_scale(d, m, text, x, l.text_scale);
      const Rect r{x, y - d.string_height(text) * ts, x + d.string_width(text) * ts, y};
      clear = !(r.x1 < foot.x2 && foot.x1 < r.x2 && r.y1 < foot.y2 && foot.y1 < r.y2);
    }
    if (clear) break;
  }
  return l;
}

void help_draw(Game& g) {
  const Help& h = *g.help;
  const HelpPage page = shown_help_page(h.rules, h.page);
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  const double a = h.time < kHelpFadeIn ? h.time / kHelpFadeIn : 1;

  d.set_colour(kBlack);
  d.set_alpha(0.5 * a);
  d.rectangle(0, 0, m.W, m.H, false);

  d.set_font(FontId::info);
  const std::string footer = tr(kFooter);
  const HelpLayout l = help_layout(d, m, page, footer);
  if (page.example) {
    d.set_alpha(a);
    draw_card_pos(g, l.card_x, l.card_y, page.example->rotation, page.example->card, false,
                  l.card_scale);
  }

  d.set_font(FontId::info);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::bottom);
  double y = l.first_y;
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const double x = l.x0 + (i < l.aside ? l.indent : 0);
    const std::string line = page.lines[i].empty() ? "" : tr(page.lines[i]);
    if (!line.empty())
      shadowed_text(d, x, y, line, help_line_scale(d, m, line, x, l.text_scale), m.S, a);
    y += l.step;
  }

  d.set_halign(HAlign::right);
  shadowed_text(d, l.footer_x, l.footer_y, footer, l.footer_scale, m.S, a);
  d.set_alpha(1);
}

}  // namespace pesten
