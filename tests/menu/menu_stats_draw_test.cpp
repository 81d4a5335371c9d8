// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics page as drawn: its figures and buttons stand legible lines at every window,
// and a flat window's figures break their lines rather than reach over their neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/draw.h"
#include "menu/menu_pages.h"
#include "menu/menu_timing.h"
#include "support/menu_game.h"

namespace pesten {
namespace {

using testing::MenuGame;

struct Window_ {
  int w, h;
};

bool is_statistics_text(const std::string& s) {
  for (const char* word : {"DEALS WON", "MATCHES WON", "RESET#STATISTICS", "YES#RESET", "NO#KEEP",
                           "RESET THE#STATISTICS?"})
    if (s.starts_with(word)) return true;
  return false;
}

TEST(MenuStatsDraw, FiguresAndButtonsStandLegibleAndBesideEachOther) {
  for (const Window_ size : {Window_{320, 480}, Window_{360, 640}, Window_{800, 480},
                             Window_{3000, 400}, Window_{400, 3000}, Window_{4000, 300}}) {
    for (const int page : {stats_page(), stats_reset_page()}) {
      MenuGame t(size.w, size.h);
      t.draw.char_width = 20;  // about the real font's letters
      t.settled_menu(page);
      t.draw.calls.clear();
      menu_draw(t.game);
      const Metrics m = metrics(t.game);
      int seen = 0;
      for (const DrawCall& c : t.draw.named("text")) {
        if (!is_statistics_text(c.text) || c.colour != kYellow) continue;
        ++seen;
        const std::string where =
            c.text + " at " + std::to_string(size.w) + "x" + std::to_string(size.h);
        EXPECT_GE(t.draw.string_height("") * c.args[3], kLegibleLine * m.px - 1e-9) << where;
        // Landscape buttons stand a pitch apart: the words stay within it.
        if (!m.portrait) {
          EXPECT_LE(t.draw.string_width(c.text) * c.args[2], menu_timing::kButtonGap * m.S + 1e-9)
              << where;
        }
      }
      EXPECT_GE(seen, 1) << size.w << "x" << size.h << " page " << page;
    }
  }
}

}  // namespace
}  // namespace pesten
