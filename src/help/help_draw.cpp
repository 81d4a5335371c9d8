// SPDX-License-Identifier: GPL-3.0-or-later
// The rules screen's drawing: a half-dark veil, the page's lines, its example card and the
// footer.
#include <algorithm>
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

// White text over a black shadow offset by (3 S, 2 S).
void shadowed_text(Draw& d, double x, double y, const std::string& s, double scale, double S,
                   double alpha) {
  d.set_colour(kBlack);
  d.set_alpha(0.5 * alpha);
  d.text(x + 3 * S, y + 2 * S, s, scale, scale, 0);
  d.set_colour(kWhite);
  d.set_alpha(alpha);
  d.text(x, y, s, scale, scale, 0);
}

}  // namespace

double help_text_scale(const Draw& d, const Metrics& m) {
  const double x0 = m.portrait ? m.W / 8.0 : m.W / 4.0;
  const double width = d.string_width(std::string(kHelpFitLetters, 'M'));
  // As large as the margins allow, up to the design size, in either orientation; and no
  // taller than the line step, so that a short window's lines keep apart.
  const double line = d.string_height("");
  const double tallest = line > 0 ? kHelpLineFill * kHelpLineStep * m.S / line : 1;
  double t = std::min(1.0, tallest);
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

void help_draw(Game& g) {
  const Help& h = *g.help;
  const HelpPage page = shown_help_page(h.rules, h.page);
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  const double x0 = m.portrait ? m.W / 8.0 : m.W / 4.0;
  const double a = h.time < kHelpFadeIn ? h.time / kHelpFadeIn : 1;

  d.set_colour(kBlack);
  d.set_alpha(0.5 * a);
  d.rectangle(0, 0, m.W, m.H, false);

  if (page.example) {
    d.set_alpha(a);
    draw_card_pos(g, x0, 0.3 * m.H, page.example->rotation, page.example->card, false, 1);
  }

  d.set_font(FontId::info);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::bottom);
  const double t = help_text_scale(d, m);
  // The first lines move aside for the example card; portrait's smaller text needs one more.
  const std::size_t aside = page.example ? (m.portrait ? 5 : 4) : 0;
  double y = 0.25 * m.H;
  for (std::size_t i = 0; i < page.lines.size(); ++i) {
    const double x = x0 + (i < aside ? 0.8 * m.CW : 0);
    const std::string line = page.lines[i].empty() ? "" : tr(page.lines[i]);
    if (!line.empty()) shadowed_text(d, x, y, line, help_line_scale(d, m, line, x, t), m.S, a);
    y += kHelpLineStep * m.S;
  }

  d.set_halign(HAlign::right);
  const std::string footer = tr(kFooter);
  const double fs =
      fit_scale(d, footer, touch_legible_scale(d, m, kFooterScale * m.S), kFooterRoom * m.W);
  shadowed_text(d, 0.9 * m.W, 0.85 * m.H, footer, fs, m.S, a);
  d.set_alpha(1);
}

}  // namespace pesten
