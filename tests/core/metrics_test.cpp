// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/metrics.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace pesten {
namespace {

// Checks the sizes derived from the window and the speed factor derived from the frame rate, first
// from plain numbers and then through a whole game. Both must be worked out anew at each call, so
// a change of window or rate shows at once, without a frame run in between.
TEST(Metrics, SizesFollowTheShorterSide) {
  struct Case {
    int w, h;
    int side, cw, ch;
    double s;
    bool portrait;
    int hp, vp;
  };
  // In each row a card is 80 by 120 times S, fractions dropped: 500 / 600 gives 66.67 by 100, so
  // 66 by 100.
  const Case cases[] = {
      {320, 480, 320, 42, 64, 320 / 600.0, true, 8, 5},
      {800, 480, 480, 64, 96, 0.8, false, 5, 6},
      {960, 540, 540, 72, 108, 0.9, false, 5, 6},
      {500, 500, 500, 66, 100, 500 / 600.0, false, 5, 6},  // square counts as landscape
  };
  for (const Case& c : cases) {
    const Metrics m = metrics_for(c.w, c.h);
    EXPECT_EQ(m.side, c.side) << c.w << "x" << c.h;
    EXPECT_EQ(m.CW, c.cw) << c.w << "x" << c.h;
    EXPECT_EQ(m.CH, c.ch) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(m.S, c.s) << c.w << "x" << c.h;
    EXPECT_EQ(m.portrait, c.portrait) << c.w << "x" << c.h;
    EXPECT_EQ(m.hp_size, c.hp) << c.w << "x" << c.h;
    EXPECT_EQ(m.vp_size, c.vp) << c.w << "x" << c.h;
  }
}

TEST(Metrics, ResizeTakesEffectInTheNextCall) {
  testing::TestGame t(800, 480);
  EXPECT_EQ(card_width(t.game), 64);
  t.runtime.set_window_size(320, 480);
  EXPECT_EQ(card_width(t.game), 42);
  EXPECT_EQ(card_height(t.game), 64);
  EXPECT_EQ(get_hp_size(t.game), 8);
}

TEST(Metrics, GameSpeedFollowsTheFrameRate) {
  testing::TestGame t;
  EXPECT_DOUBLE_EQ(game_speed(t.game), 1);
  // Half the frames need twice the step in each, so the factor goes from 1 to 2.
  t.runtime.set_frame_rate(30);
  EXPECT_DOUBLE_EQ(game_speed(t.game), 2);
}

}  // namespace
}  // namespace pesten
