// SPDX-License-Identifier: GPL-3.0-or-later
// The shuffle banner's tilted cards stay inside its box, beside its words, and off the piles
// and seat 1's name, at every window shape and at every moment of the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support/table_scene.h"
#include "table/seat_layout.h"
#include "table/table_geometry.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

using testing::DrawnCard;
using testing::TableScene;

bool meets(const Rect& a, const Rect& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// The upright rectangle round a drawn card's body, turned as it was drawn.
Rect body(const DrawnCard& c, const Metrics& m) {
  const double r = c.rotation * std::numbers::pi / 180;
  const double cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
  const double w = c.scale * m.CW, h = c.scale * m.CH;
  const double ex = (w * cs + h * sn) / 2, ey = (w * sn + h * cs) / 2;
  return {c.cx - ex, c.cy - ey, c.cx + ex, c.cy + ey};
}

struct Shape {
  int w, h;
};

class ShuffleBanner : public ::testing::TestWithParam<Shape> {};

TEST_P(ShuffleBanner, CardsStayInTheirBoxAndOffEverythingElse) {
  TableScene s(GetParam().w, GetParam().h);
  s.t.draw.char_width = 20;
  s.deal(4);
  s.give(kStack, 3);
  for (int seat = 1; seat <= 4; ++seat) s.give(hand_of(seat), 9);
  Gameplay& t = s.table();
  t.shuffle_cards = 1;
  const Metrics& m = s.m;
  const Rect name = name_box(s.g, 1);
  for (double p = 0; p <= 100; p += 2.5) {
    SCOPED_TRACE(::testing::Message() << "at " << p);
    t.shuffle_perc = p;
    const std::vector<DrawnCard> cards = s.draw();
    const auto boxes = s.calls().named("round_rect");
    ASSERT_FALSE(boxes.empty());
    const DrawCall& b = boxes.back();
    const Rect box{b.args[0], b.args[1], b.args[2], b.args[3]};
    double words = box.x2;  // where the banner's words begin
    for (const DrawCall& c : s.calls().named("text"))
      if (c.text == "Shuffling cards") words = c.args[0];
    int seen = 0;
    for (const DrawnCard& c : cards) {
      if (c.scale == 1 || c.cell < 55) continue;  // the piles, hands and flights
      ++seen;
      const Rect r = body(c, m);
      EXPECT_GE(r.y1, box.y1) << "above the box";
      EXPECT_LE(r.y2, box.y2) << "below the box";
      EXPECT_GE(r.x1, box.x1) << "left of the box";
      EXPECT_LE(r.x2, words) << "over the words";
      EXPECT_FALSE(meets(r, pile_box(m, true))) << "over the deck";
      EXPECT_FALSE(meets(r, pile_box(m, false))) << "over the stack";
      EXPECT_FALSE(meets(r, name)) << "over seat 1's name";
    }
    EXPECT_EQ(seen, kShuffleFirstCard - kShuffleLastCard + 1);
  }
}

const Shape kShapes[] = {{320, 480},   {360, 640},   {800, 480},  {960, 540}, {1280, 720},
                         {1920, 1080}, {2560, 1440}, {400, 3000}, {3000, 400}};

INSTANTIATE_TEST_SUITE_P(Shapes, ShuffleBanner, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace pesten
