// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_layout.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace pesten {
namespace {

struct CentreCase {
  int w, h, code;
  double x, y;  // in units of S from (W/2, 0.6 H)
};

// The offsets are scaled by S and added to the window's anchor point. Code 1 at 800 by 480 is
// expected at x = 400 - 160 S and y = 288; at 320 by 480 it is at x = 160 and y = 288 - 160 S.
TEST(MenuLayout, CentresInBothOrientations) {
  const CentreCase cases[] = {
      // Landscape: a row, arrows beyond the outer buttons.
      {800, 480, 1, -160, 0},
      {800, 480, 2, 0, 0},
      {800, 480, 3, 160, 0},
      {800, 480, kBack, -320, 0},
      {800, 480, kNext, 320, 0},
      // Portrait: a column, arrows beside the middle button.
      {320, 480, 1, 0, -160},
      {320, 480, 2, 0, 0},
      {320, 480, 3, 0, 160},
      {320, 480, kBack, -160, 0},
      {320, 480, kNext, 160, 0},
      // A square window is laid out as landscape.
      {500, 500, 3, 160, 0},
      {500, 500, kBack, -320, 0},
  };
  for (const CentreCase& c : cases) {
    const Metrics m = metrics_for(c.w, c.h);
    const MenuPoint p = menu_target_centre(m, c.code);
    EXPECT_DOUBLE_EQ(p.x, c.w / 2.0 + c.x * m.S) << c.w << "x" << c.h << " code " << c.code;
    EXPECT_DOUBLE_EQ(p.y, 0.6 * c.h + c.y * m.S) << c.w << "x" << c.h << " code " << c.code;
  }
}

// The two corners tested as hits touch all four edges between them, so a comparison that left out
// any border would fail. Half a pixel further out must miss.
TEST(MenuLayout, SquaresIncludeTheirBorders) {
  for (auto [w, h] : {std::pair{800, 480}, std::pair{320, 480}}) {
    const Metrics m = metrics_for(w, h);
    const double half = 64 * m.S;
    for (int code : {1, 2, 3, kBack, kNext}) {
      const MenuPoint c = menu_target_centre(m, code);
      EXPECT_TRUE(menu_target_hit(m, code, c.x + half, c.y - half)) << code;
      EXPECT_TRUE(menu_target_hit(m, code, c.x - half, c.y + half)) << code;
      EXPECT_FALSE(menu_target_hit(m, code, c.x + half + 0.5, c.y)) << code;
      EXPECT_FALSE(menu_target_hit(m, code, c.x, c.y - half - 0.5)) << code;
    }
  }
}

TEST(MenuLayout, SelectionFollowsThePointer) {
  for (auto [w, h] : {std::pair{800, 480}, std::pair{320, 480}}) {
    // menu_selection takes its metrics and pointer from the game, so each window size needs a game
    // of its own.
    testing::TestGame t(w, h);
    const Metrics m = metrics(t.game);
    for (int code : {1, 2, 3, kBack, kNext}) {
      const MenuPoint c = menu_target_centre(m, code);
      // 10 S off the centre is well inside the 64 S half-width, so the hit does not depend on
      // exact centring.
      t.game.input.pointer_x = c.x + 10 * m.S;
      t.game.input.pointer_y = c.y - 10 * m.S;
      EXPECT_EQ(menu_selection(t.game), code) << w << "x" << h;
    }
    // Between the squares and far away: nothing.
    t.game.input.pointer_x = 5;
    t.game.input.pointer_y = 5;
    EXPECT_EQ(menu_selection(t.game), 0);
    const MenuPoint a = menu_target_centre(m, 1), b = menu_target_centre(m, 2);
    // Neighbouring centres are 160 S apart, so the midpoint is 80 S from both, 16 S outside either
    // square. This holds for the row as for the column.
    t.game.input.pointer_x = (a.x + b.x) / 2;
    t.game.input.pointer_y = (a.y + b.y) / 2;
    EXPECT_EQ(menu_selection(t.game), 0) << w << "x" << h;
  }
}

}  // namespace
}  // namespace pesten
