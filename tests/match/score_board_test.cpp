// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/score_board.h"

#include <gtest/gtest.h>

#include "help/help.h"
#include "support/test_game.h"

namespace pesten {
namespace {

// Steps a score board by itself and checks what its clock sets off: the sound, the fireworks, the
// artworks' pop-up and the moment a click may dismiss it. At 60 frames a second one step adds 1 to
// the board's time, so the tests name moments by that time. The board helper sets the frame rate
// and outcome before the first step, and step_until then brings the clock to the moment under
// test.
class ScoreBoardStep : public ::testing::Test {
 protected:
  ScoreBoard& board(int win, int lose, int fps = 60) {
    tg.runtime.set_frame_rate(fps);
    ScoreBoard& b = create_score_board(g);
    b.win = win;
    b.lose = lose;
    return b;
  }
  // Steps the board until its time reaches `time`.
  void step_until(double time) {
    while (g.score_board->time < time) score_board_step(g);
  }

  testing::TestGame tg;
  Game& g = tg.game;
};

TEST_F(ScoreBoardStep, DismissedOnlyByAReleaseFromFrame180On) {
  ScoreBoard& b = board(0, 0);
  step_until(178);
  // A release one unit too early must be ignored, and must not be remembered for later.
  g.input.released = true;
  score_board_step(g);  // time 179
  EXPECT_EQ(b.done, 0);
  g.input.released = false;
  score_board_step(g);  // 180, no release
  EXPECT_EQ(b.done, 0);
  g.input.released = true;
  score_board_step(g);
  EXPECT_EQ(b.done, 1);
}

TEST_F(ScoreBoardStep, SoundAndFireworksFollowTheOutcome) {
  struct Case {
    int win, lose, fps;
    int win_sounds, lose_sounds, bursts;
  };
  // Winning gives 25 bursts at both 60 and 30 frames a second, so the count follows the board's
  // time and not the number of steps.
  const Case cases[] = {{1, 0, 60, 1, 0, 25},
                        {1, 0, 30, 1, 0, 25},
                        {0, 1, 60, 0, 1, 0},
                        {0, 0, 60, 0, 0, 0},
                        {0, 1, 30, 0, 1, 0}};
  for (const Case& c : cases) {
    // A fresh game for each case starts the sound and burst counts from zero.
    testing::TestGame t;
    t.runtime.set_frame_rate(c.fps);
    ScoreBoard& b = create_score_board(t.game);
    b.win = c.win;
    b.lose = c.lose;
    while (b.time < 400) {
      score_board_step(t.game);
      // The sound starts at time 10, before any burst.
      if (b.time <= 10) {
        EXPECT_EQ(t.audio.plays(SoundId::win) + t.audio.plays(SoundId::lose), 0);
      }
    }
    EXPECT_EQ(t.audio.plays(SoundId::win), c.win_sounds);
    EXPECT_EQ(t.audio.plays(SoundId::lose), c.lose_sounds);
    EXPECT_EQ(t.fireworks.bursts, c.bursts);
  }
}

TEST_F(ScoreBoardStep, BurstsFallInTheMiddleOfTheWindow) {
  board(1, 0);
  step_until(14);
  ASSERT_EQ(tg.fireworks.bursts, 1);
  // 800 x 480: x in [200, 600), y in [60, 180).
  tg.draw.calls.clear();
  // Passes a time step of 0, so the sparks are drawn where the burst set them off, before they
  // spread out of the range checked.
  tg.fireworks.update_and_draw(tg.draw, 0);
  for (const DrawCall& c : tg.draw.named("circle")) {
    EXPECT_GE(c.args[0], 200);
    EXPECT_LT(c.args[0], 600);
    EXPECT_GE(c.args[1], 60);
    EXPECT_LT(c.args[1], 180);
  }
}

TEST_F(ScoreBoardStep, ArtworksPopUpAndSettle) {
  ScoreBoard& b = board(0, 0);
  step_until(55);  // the left one at its peak
  EXPECT_NEAR(b.zub1_scale, 1.25, 1e-9);
  EXPECT_NEAR(b.zub2_scale, 0.75, 1e-9);
  // The right artwork runs 10 behind the left: it peaks at 1.25 here, as the left did at 55, while
  // the left has already settled at 0.95.
  step_until(65);
  EXPECT_NEAR(b.zub1_scale, 0.95, 1e-9);
  EXPECT_NEAR(b.zub2_scale, 1.25, 1e-9);
  step_until(200);
  EXPECT_NEAR(b.zub1_scale, 0.95, 1e-9);
  EXPECT_NEAR(b.zub2_scale, 0.95, 1e-9);
}

TEST_F(ScoreBoardStep, StandsStillWhileTheRulesScreenIsOpen) {
  ScoreBoard& b = board(1, 0);
  // Past 180, so only the open rules screen can keep the release below from dismissing the board.
  step_until(190);
  create_help(g);
  const int bursts = tg.fireworks.bursts;
  g.input.released = true;
  for (int i = 0; i < 100; ++i) score_board_step(g);
  EXPECT_EQ(b.time, 190);
  EXPECT_EQ(b.done, 0);
  EXPECT_EQ(tg.fireworks.bursts, bursts);
  g.destroy(g.help);
  score_board_step(g);
  EXPECT_EQ(b.done, 1);
}

}  // namespace
}  // namespace pesten
