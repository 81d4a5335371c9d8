// SPDX-License-Identifier: GPL-3.0-or-later
// However long seat 1's hand grows, every card stays on the window with its corner index whole,
// and a press lands on the card whose index is under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/table_scene.h"
#include "table/hit_areas.h"
#include "table/seat_layout.h"
#include "table/table_geometry.h"
#include "table/table_pile.h"
#include "window/card_atlas.h"

namespace pesten {
namespace {

using testing::DrawnCard;
using testing::TableScene;

bool meets(const Rect& a, const Rect& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

struct Shape {
  int w, h;
};

class HandRows : public ::testing::TestWithParam<Shape> {};

TEST_P(HandRows, EveryIndexStaysWholeAndTakesItsOwnPress) {
  for (const int cards : {10, 20, 30, 40, 50}) {
    SCOPED_TRACE(::testing::Message() << cards << " cards");
    TableScene s(GetParam().w, GetParam().h);
    s.deal(2);
    s.give(kStack, 1);
    s.give(hand_of(2), 2);
    s.give(hand_of(1), cards);
    Gameplay& t = s.table();
    sort_cards(t, hand_of(1));
    s.g.input.pointer_x = s.g.input.pointer_y = -100;  // no card rises
    const Metrics& m = s.m;
    // The index, "10" and the suit under it, as the faces draw it: 3 + 18 S across (the
    // ten's squeezed digits) and 21 + 12 S down from the body's corner.
    const double across = 21.5 * m.S, down = 33 * m.S;

    const std::vector<int> hand = get_cards(t, hand_of(1));
    std::vector<Rect> bodies;
    for (const DrawnCard& d : s.draw()) {
      const bool seat1 = std::any_of(hand.begin(), hand.end(), [&](int slot) {
        return d.cell == atlas_face_cell(t.cards[slot]);
      });
      if (seat1)
        bodies.push_back(
            {d.cx - m.CW / 2.0, d.cy - m.CH / 2.0, d.cx + m.CW / 2.0, d.cy + m.CH / 2.0});
    }
    ASSERT_EQ(bodies.size(), hand.size());
    // The whole hand lies on the window, and seat 1's name clear of it and of the piles.
    const Rect name = name_box(s.g, 1);
    for (const Rect& pile : {pile_box(m, true), pile_box(m, false)})
      EXPECT_FALSE(meets(name, pile)) << "the name on a pile";
    for (size_t i = 0; i < bodies.size(); ++i) {
      EXPECT_GE(bodies[i].x1, 0) << i;
      EXPECT_LE(bodies[i].x2, m.W) << i;
      EXPECT_GE(bodies[i].y1, 0) << i;
      EXPECT_LE(bodies[i].y2, m.H) << i;
      EXPECT_FALSE(meets(name, bodies[i])) << "card " << i << " covers the name";
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
      const Rect index{bodies[i].x1, bodies[i].y1, bodies[i].x1 + across, bodies[i].y1 + down};
      EXPECT_GE(index.x1, 0) << i;
      EXPECT_LE(index.x2, m.W) << i;
      EXPECT_GE(index.y1, 0) << i;
      EXPECT_LE(index.y2, m.H) << i;
      for (size_t j = i + 1; j < bodies.size(); ++j)
        EXPECT_FALSE(meets(index, bodies[j])) << "card " << j << " covers the index of " << i;
      // A press on the index lays that card and no other.
      const double x = (index.x1 + index.x2) / 2, y = (index.y1 + index.y2) / 2;
      EXPECT_EQ(seat1_card_at(s.g, x, y), hand[i]) << i;
    }
  }
}

const Shape kShapes[] = {{320, 480},   {360, 640},   {800, 480},  {960, 540}, {1280, 720},
                         {1920, 1080}, {2560, 1440}, {400, 3000}, {3000, 400}};

INSTANTIATE_TEST_SUITE_P(Shapes, HandRows, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST(HandRows, AHandThatFitsOneRowKeepsIt) {
  // 800 x 480: twenty cards stand 24 apart, more than an index needs.
  const SeatVector v = seat_layout(800, 480, 4, 1, 20);
  EXPECT_EQ(v.per_row, 0);
  EXPECT_EQ(seat_card_centre(v, 1, 19).y, seat_card_centre(v, 1, 0).y);
  // Fifty do not: two rows of 25, the second lower and starting under the first.
  const SeatVector w = seat_layout(800, 480, 4, 1, 50);
  EXPECT_EQ(w.per_row, 25);
  EXPECT_EQ(seat_card_centre(w, 1, 25).x, seat_card_centre(w, 1, 0).x);
  EXPECT_GT(seat_card_centre(w, 1, 25).y, seat_card_centre(w, 1, 24).y);
}

}  // namespace
}  // namespace pesten
