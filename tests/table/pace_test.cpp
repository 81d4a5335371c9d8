// SPDX-License-Identifier: GPL-3.0-or-later
// The pace: a computer seat's wait and a card's flight at normal, relaxed and fast, counted
// frame by frame on a table.
#include <gtest/gtest.h>

#include <string>

#include "support/table_setup.h"
#include "table/table_pile.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::cards_at;

struct PaceCase {
  int speed;
  int fps;
  int acts_on;  // the frame in which seat 2 lays its card
  int lands;    // the frame in which the card has landed and the turn has passed
};

class PaceTest : public testing::TableTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceTest, AComputersMoveTakesItsFrames) {
  const PaceCase& c = GetParam();
  tg.runtime.set_frame_rate(c.fps);
  g().window->speed = c.speed;
  Gameplay& t = place({cards_at(kDeck, {"4H"}), cards_at(kStack, {"9C"}),
                       cards_at(hand_of(1), {"KH", "QH"}), cards_at(hand_of(2), {"3C", "KD"})},
                      2, 2);
  int acted = 0, landed = 0;
  for (int frame = 1; frame <= 400 && landed == 0; ++frame) {
    tg.frame();
    if (acted == 0 && card_count(t, hand_of(2)) == 1) acted = frame;
    // A flight never runs past its end, at any pace or rate.
    ASSERT_LE(t.move_card_perc, 100) << frame;
    if (acted != 0 && t.move_card_id == -1) landed = frame;
  }
  EXPECT_EQ(acted, c.acts_on);
  EXPECT_EQ(landed, c.lands);
  EXPECT_EQ(names(kStack).back(), "3C");
  EXPECT_EQ(t.current_player, 1);
}

// At 60 frames a second a move is the wait of 46, 69 or 23 frames, the three-frame card sound
// and a flight of 10, 15 or 5 frames: 59, 87 or 31. At 30 each part takes half as many frames,
// a half frame rounded up: 23 + 2 + 5, 35 + 2 + 8 and 12 + 2 + 3.
INSTANTIATE_TEST_SUITE_P(
    Paces, PaceTest,
    ::testing::Values(PaceCase{0, 60, 46, 59}, PaceCase{1, 60, 69, 87}, PaceCase{2, 60, 23, 31},
                      PaceCase{0, 30, 23, 30}, PaceCase{1, 30, 35, 45}, PaceCase{2, 30, 12, 17},
                      // An unknown pace, as a damaged file could give, plays at the normal one.
                      PaceCase{7, 60, 46, 59}),
    [](const auto& info) {
      return "speed_" + std::to_string(info.param.speed) + "_at_" + std::to_string(info.param.fps);
    });

}  // namespace
}  // namespace pesten
