// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/felt_glyph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/game.h"
#include "table/table_timing.h"
#include "window/window.h"

namespace pesten {

// Draws a glyph in the current drawing colour, after stamping eight white copies in a ring around
// it when the window's four_colours is 1.
void felt_glyph(Game& g, double x, double y, const std::string& glyph, double scale) {
  Draw& d = g.draw;
  if (g.window && g.window->four_colours == 1) {
    const Colour ink = d.colour();
    const double rim = std::max(kFourColourRim * scale, kFourColourMinRim);
    d.set_colour(kWhite);
    for (int k = 0; k < 8; ++k) {
      const double a = k * std::numbers::pi / 4;
      d.text(x + rim * std::cos(a), y + rim * std::sin(a), glyph, scale, scale, 0);
    }
    // The saved ink must return before the last draw, or the glyph itself would come out white.
    d.set_colour(ink);
  }
  d.text(x, y, glyph, scale, scale, 0);
}

}  // namespace pesten
