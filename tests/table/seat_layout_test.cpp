// SPDX-License-Identifier: GPL-3.0-or-later
// Seat rows and name labels against worked examples at 800 x 480 and 480 x 800.
#include "table/seat_layout.h"

#include <gtest/gtest.h>

#include "platform/headless/recording_draw.h"
#include "support/table_setup.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

// A window, a seat and its number of cards, with the row expected: spacing is the distance between
// neighbouring card centres, first and last are the centres at its ends.
struct RowCase {
  int W, H, players, seat, cards;
  double spacing;
  Point first, last;
};

class SeatRows : public ::testing::TestWithParam<RowCase> {};

// Names within a suite must differ. The window's size isn't part of the name, so each suite below
// keeps to one size and no two of its rows share seats, seat and cards.
std::string row_name(const ::testing::TestParamInfo<RowCase>& info) {
  const RowCase& c = info.param;
  return std::to_string(c.players) + "_seats_seat_" + std::to_string(c.seat) + "_with_" +
         std::to_string(c.cards);
}

TEST_P(SeatRows, MatchTheWorkedExamples) {
  const RowCase& c = GetParam();
  const SeatVector v = seat_layout(c.W, c.H, c.players, c.seat, c.cards);
  // Spacings are whole numbers and compared as such; the points are worked out to one decimal,
  // hence the margin of 0.05. With a single card first and last are the same point.
  EXPECT_DOUBLE_EQ(v.player_cw, c.spacing);
  const Point first = seat_card_centre(v, c.seat, 0);
  const Point last = seat_card_centre(v, c.seat, c.cards - 1);
  EXPECT_NEAR(first.x, c.first.x, 0.05);
  EXPECT_NEAR(first.y, c.first.y, 0.05);
  EXPECT_NEAR(last.x, c.last.x, 0.05);
  EXPECT_NEAR(last.y, c.last.y, 0.05);
}

// In the first row seven cards 72 apart span 6 x 72 = 432, from 184 to 616 about the middle at
// 400. With three seats the side rows slant by 60 degrees: five cards 60 apart span 240, which is
// 120 across and 207.8 down.
INSTANTIATE_TEST_SUITE_P(
    Landscape, SeatRows,
    ::testing::Values(RowCase{800, 480, 4, 1, 7, 72, {184, 422.4}, {616, 422.4}},
                      RowCase{800, 480, 4, 1, 12, 42, {169, 422.4}, {631, 422.4}},
                      RowCase{800, 480, 4, 1, 20, 24, {172, 422.4}, {628, 422.4}},
                      RowCase{800, 480, 4, 2, 5, 72, {742.4, 96}, {742.4, 384}},
                      RowCase{800, 480, 4, 4, 5, 74, {57.6, 388}, {57.6, 92}},
                      RowCase{800, 480, 3, 2, 5, 60, {584, 80.1}, {704, 287.9}},
                      RowCase{800, 480, 3, 3, 5, 60, {92, 287.9}, {212, 80.1}},
                      RowCase{800, 480, 3, 2, 1, 74, {640.5, 178}, {640.5, 178}},
                      RowCase{800, 480, 3, 3, 1, 74, {155.5, 178}, {155.5, 178}},
                      RowCase{800, 480, 5, 2, 5, 40, {742.4, 240}, {742.4, 400}},
                      RowCase{800, 480, 5, 3, 5, 40, {520, 89.3}, {674.5, 130.7}},
                      RowCase{800, 480, 5, 4, 5, 40, {120, 121.1}, {274.5, 79.7}},
                      RowCase{800, 480, 5, 5, 5, 40, {57.6, 400}, {57.6, 240}},
                      RowCase{800, 480, 2, 2, 1, 72, {400, 57.6}, {400, 57.6}}),
    row_name);

INSTANTIATE_TEST_SUITE_P(
    Portrait, SeatRows,
    ::testing::Values(RowCase{480, 800, 4, 1, 7, 60, {60, 742.4}, {420, 742.4}},
                      RowCase{480, 800, 3, 2, 20, 24, {422.4, 172}, {422.4, 628}},
                      RowCase{480, 800, 3, 3, 20, 24, {57.6, 628}, {57.6, 172}},
                      // The upper columns end below the corner icons' squares.
                      RowCase{480, 800, 5, 3, 12, 12, {422.4, 105.6}, {422.4, 237.6}},
                      RowCase{480, 800, 5, 4, 12, 12, {57.6, 240}, {57.6, 108}},
                      RowCase{480, 800, 4, 1, 1, 72, {240, 742.4}, {240, 742.4}}),
    row_name);

TEST(SeatLayout, EmptyHandsTakeTheLargestSpacingAndUnseatedSeatsHaveNoRow) {
  EXPECT_EQ(seat_layout(800, 480, 4, 1, 0).player_cw, 64 + 8);  // the first of its search
  EXPECT_EQ(seat_layout(800, 480, 4, 4, 0).player_cw, 64 + 10);
  EXPECT_EQ(seat_layout(800, 480, 3, 2, 0).player_cw, 64 + 10);
  // Three seats have no seat 4, and a spacing of 0 says so.
  EXPECT_EQ(seat_layout(800, 480, 3, 4, 5).player_cw, 0);
}

// A window too low for the slanted rows' bound (0.45 H - 6 below H/6) ends the search where
// the row would leave the window, or where the bound is met first.
TEST(SeatLayout, SlantedRowsEndTheirSearchInATinyWindow) {
  // 21 is the last height affected: 0.45 x 21 - 6 = 3.45 lies below 21 / 6 = 3.5, while 22 gives
  // 3.9 against 3.67. The loop mainly shows that the search ends, with no spacing running far
  // below zero.
  for (int H = 1; H <= 21; ++H)
    for (int k = 0; k <= 12; ++k)
      for (int seat : {2, 3}) {
        const SeatVector v = seat_layout(4 * H, H, 3, seat, k);
        EXPECT_GT(v.player_cw, -1000) << H << " " << k;
      }
  // 100 x 20, cards 2 wide: five cards stay on the window for s from -2.31 to 1.39.
  for (int seat : {2, 3}) {
    const SeatVector v = seat_layout(100, 20, 3, seat, 5);
    EXPECT_EQ(v.player_cw, -2);
    // For seat 2 the centres lie at y = 3 + (i - 2.5) x 0.866 x spacing, with 3 from 0.45 x 20 -
    // 6. At -2 they run from 7.3 up to 0.4; at -3 the last would be at -0.9, off the window. Seat
    // 3 has the same heights in reverse order.
    for (int i = 0; i < 5; ++i) {
      const Point p = seat_card_centre(v, seat, i);
      EXPECT_GE(p.y, 0);
      EXPECT_LE(p.y, 20);
    }
  }
  // 100 x 13: the row's middle lies above the window, so no spacing keeps it on; the search
  // stops at the smallest spacing that is not negative.
  EXPECT_EQ(seat_layout(100, 13, 3, 2, 5).player_cw, 1);
  // An empty hand has no card that could leave the window, so it keeps the first spacing tried.
  EXPECT_EQ(seat_layout(100, 20, 3, 2, 0).player_cw, 2 + 10);
  // One card meets the bound at -2, long before it would leave the window.
  const SeatVector one = seat_layout(84, 21, 3, 2, 1);
  EXPECT_EQ(one.player_cw, -2);
  EXPECT_GT(one.player_yy, 0);
  // One pixel taller and the bound is met as usual.
  EXPECT_EQ(seat_layout(100, 22, 3, 2, 0).player_cw, 2 + 10);
}

// The alignment says which end of the name sits on the anchor: names at the right are
// right-aligned and names at the left left-aligned, so they grow towards the table and away from
// the cards.
struct AnchorCase {
  int W, H, players, seat;
  double x, y;
  HAlign align;
};

// 96 is the height of a card in both windows. Seat 1's cards are centred 0.6 of it from the edge
// and reach 1.1 of it inwards, so a label at 1.3 clears them by 19 pixels.
TEST(SeatNames, AnchorsFaceTheTable) {
  const AnchorCase cases[] = {
      {800, 480, 2, 1, 400, 480 - 1.3 * 96, HAlign::center},
      {800, 480, 2, 2, 400, 1.3 * 96, HAlign::center},
      {800, 480, 3, 2, 0.83 * 800 - 0.8 * 96, 0.45 * 480, HAlign::right},
      {800, 480, 3, 3, 0.165 * 800 + 0.8 * 96, 0.45 * 480, HAlign::left},
      {480, 800, 3, 2, 480 - 1.3 * 96, 400, HAlign::right},
      {480, 800, 3, 3, 1.3 * 96, 400, HAlign::left},
      {800, 480, 4, 3, 400, 1.3 * 96, HAlign::center},
      {800, 480, 4, 4, 1.3 * 96, 240, HAlign::left},
      {800, 480, 5, 2, 800 - 1.3 * 96, 240 + 80, HAlign::right},
      {480, 800, 5, 5, 1.3 * 96, 400 + 160, HAlign::left},
      {800, 480, 5, 3, 600, 1.8 * 96, HAlign::right},
      {800, 480, 5, 4, 200, 1.8 * 96, HAlign::left},
  };
  for (const AnchorCase& c : cases) {
    const NameAnchor a = name_anchor(c.W, c.H, c.players, c.seat);
    EXPECT_DOUBLE_EQ(a.x, c.x) << c.players << " seats, seat " << c.seat;
    EXPECT_DOUBLE_EQ(a.y, c.y) << c.players << " seats, seat " << c.seat;
    EXPECT_EQ(a.align, c.align) << c.players << " seats, seat " << c.seat;
  }
}

TEST(SeatNames, LabelsAreDrawnAtTheirAnchorsMovedByTheOffset) {
  testing::TestGame t(800, 480);
  // The table is made directly, without a match, as the labels need only the count and the names.
  t.game.gameplay = std::make_unique<Gameplay>();
  Gameplay& table = *t.game.gameplay;
  table.player_count = 3;
  table.player_name = {"You", "Mary", "Tim", "", "", ""};
  draw_player_names(t.game, 3, 2);
  const std::vector<DrawCall> texts = t.draw.named("text");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].text, "Mary");
  // The window's scale is 0.8 and applies to the offset and the text size, so the offset of 3 and
  // 2 moves the label by 2.4 and 1.6 pixels, to 589.6 and 217.6.
  EXPECT_DOUBLE_EQ(texts[1].args[0], 0.83 * 800 - 0.8 * 96 + 3 * 0.8);
  EXPECT_DOUBLE_EQ(texts[1].args[1], 0.45 * 480 + 2 * 0.8);
  EXPECT_DOUBLE_EQ(texts[1].args[2], 0.4 * 0.8);
  EXPECT_EQ(t.draw.valign(), VAlign::middle);
  EXPECT_EQ(t.draw.halign(), HAlign::left);  // seat 3, the last label drawn
}

}  // namespace
}  // namespace pesten
