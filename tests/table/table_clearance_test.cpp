// SPDX-License-Identifier: GPL-3.0-or-later
// What the table draws over itself stays clear of what the player must see: the banners and
// the suit chooser of the piles, the turn arrow of every name, at every window shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/table_cases.h"
#include "support/table_scene.h"
#include "table/hit_areas.h"
#include "table/seat_layout.h"
#include "table/table_geometry.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

using testing::TableScene;

bool meets(const Rect& a, const Rect& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

Rect drawn_rect(const DrawCall& c) {
  return {c.args[0], c.args[1], c.args[2], c.args[3]};
}

struct Shape {
  int w, h;
};

// Phones both ways up, the usual desktop sizes, and two extremes.
const Shape kShapes[] = {{320, 480}, {480, 320},   {800, 480},   {480, 800},  {960, 540},
                         {540, 960}, {1920, 1080}, {1080, 1920}, {4000, 300}, {200, 1500}};

std::string shape_name(const ::testing::TestParamInfo<Shape>& info) {
  return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}

class Clearance : public ::testing::TestWithParam<Shape> {
 protected:
  // A deal of `players` seats with names as long as a name may be, one holding a "#".
  TableScene& scene(int players) {
    scene_ = std::make_unique<TableScene>(GetParam().w, GetParam().h);
    TableScene& s = *scene_;
    s.t.draw.char_width = 20;  // about the real font's widest letters at its line height
    s.deal(players);
    s.give(kStack, 3);
    for (int seat = 1; seat <= players; ++seat) s.give(hand_of(seat), 9);
    s.table().player_name = {"Wwwwwwwwwwwwww", "Anna#2", "Wwwwwwwwwwwwww", "Bram", "Cor", ""};
    return s;
  }
  // The rectangles of the last `n` round rectangles drawn.
  std::vector<Rect> last_boxes(int n) const {
    const auto boxes = scene_->calls().named("round_rect");
    std::vector<Rect> out;
    for (auto it = boxes.end() - std::min<long>(n, long(boxes.size())); it != boxes.end(); ++it)
      out.push_back(drawn_rect(*it));
    return out;
  }
  void expect_clear_of_piles(const std::vector<Rect>& boxes, const std::string& what) {
    const Metrics& m = scene_->m;
    for (const Rect& r : boxes) {
      EXPECT_FALSE(meets(r, pile_box(m, true))) << what << " meets the deck";
      EXPECT_FALSE(meets(r, pile_box(m, false))) << what << " meets the stack";
    }
  }
  std::unique_ptr<TableScene> scene_;
};

TEST_P(Clearance, BannersAndSuitChooserKeepOffThePiles) {
  for (int players = 2; players <= 5; ++players) {
    SCOPED_TRACE(std::to_string(players) + " seats");
    TableScene& s = scene(players);
    Gameplay& t = s.table();

    t.message_text = "Game loaded...";
    t.message_timeout = 40;
    s.draw();
    expect_clear_of_piles(last_boxes(1), "the message");
    t.message_timeout = 0;

    t.grab_cards = 10;
    s.draw();
    expect_clear_of_piles(last_boxes(1), "the penalty banner");
    t.grab_cards = 0;

    t.choose_colour = 1;
    s.draw();
    const std::vector<Rect> chooser = last_boxes(5);
    expect_clear_of_piles(chooser, "the suit chooser");
    for (int k = 0; k < 4; ++k) {  // what is drawn is where the press is taken
      const Rect area = suit_area(s.g, k), drawn = chooser[k + 1];
      EXPECT_DOUBLE_EQ(area.x1, drawn.x1);
      EXPECT_DOUBLE_EQ(area.y2, drawn.y2);
    }
    t.choose_colour = 0;

    t.shuffle_cards = 1;
    t.shuffle_perc = 50;
    s.draw();
    expect_clear_of_piles(last_boxes(1), "the shuffle banner");
    // Its words keep clear of the suit sign in the table's middle, whose font stands 80
    // pixels tall at scale 1.
    const Rect box = last_boxes(1)[0];
    EXPECT_TRUE(box.y1 > s.m.H / 2.0 + 40 * s.m.S || box.y2 < s.m.H / 2.0 - 40 * s.m.S);
    t.shuffle_cards = 0;
  }
}

TEST_P(Clearance, TurnArrowNeverHidesAName) {
  for (int players = 2; players <= 5; ++players) {
    TableScene& s = scene(players);
    Gameplay& t = s.table();
    std::vector<Rect> names;
    for (int seat = 1; seat <= players; ++seat) names.push_back(name_box(s.g, seat));
    for (int seat = 1; seat <= players; ++seat) {
      for (int direction : {1, -1}) {
        t.current_player = seat;
        t.game_direction = direction;
        s.draw();
        const DrawCall arrow = s.calls().named("sprite")[0];
        ASSERT_EQ(arrow.args[0], double(SpriteId::arrow));
        const double size = 256 * arrow.args[4];  // the recording layer's sprites are 256 square
        const Rect r = arrow_box({{arrow.args[2], arrow.args[3]}, arrow.args[6]}, size, size);
        for (int other = 1; other <= players; ++other)
          EXPECT_FALSE(meets(r, names[other - 1]))
              << players << " seats, seat " << seat << " on turn, direction " << direction
              << ": the arrow meets seat " << other << "'s name";
      }
    }
  }
}

// Cards are drawn over the arrow: where the place beside a name is taken by one, the arrow
// moves to another that meets neither names nor cards; where every place is taken, it keeps
// the place the names alone give it.
TEST_P(Clearance, TurnArrowMovesOffACardWhereItCan) {
  const double w = 40, h = 30;
  const Rect everywhere{-1e6, -1e6, 1e6, 1e6};
  for (int players = 2; players <= 5; ++players) {
    TableScene& s = scene(players);
    std::vector<Rect> names;
    for (int seat = 1; seat <= players; ++seat) names.push_back(name_box(s.g, seat));
    for (int seat = 1; seat <= players; ++seat) {
      for (int direction : {1, -1}) {
        SCOPED_TRACE(std::to_string(players) + " seats, seat " + std::to_string(seat) +
                     ", direction " + std::to_string(direction));
        const ArrowPlace alone = turn_arrow(s.m, players, seat, direction, names, w, h);
        const Rect card = arrow_box(alone, w, h);
        const ArrowPlace moved = turn_arrow(s.m, players, seat, direction, names, w, h, {card});
        const Rect r = arrow_box(moved, w, h);
        for (const Rect& n : names) EXPECT_FALSE(meets(r, n));
        // Seat 1's name has room round it everywhere: the arrow always moves off its hand.
        if (seat == 1 || moved.at.x != alone.at.x || moved.at.y != alone.at.y) {
          EXPECT_FALSE(meets(r, card));
        }
        const ArrowPlace kept =
            turn_arrow(s.m, players, seat, direction, names, w, h, {everywhere});
        EXPECT_EQ(kept.at.x, alone.at.x);
        EXPECT_EQ(kept.at.y, alone.at.y);
        EXPECT_EQ(kept.angle, alone.angle);
      }
    }
  }
}

TEST_P(Clearance, NamesAreLegibleAndDrawnAsWritten) {
  TableScene& s = scene(4);
  s.draw();
  int seen = 0;
  double anna_scale = 0;
  for (const DrawCall& c : s.calls().named("text")) {
    if (c.text != "Anna#2" && c.text != "Wwwwwwwwwwwwww") continue;
    ++seen;
    if (c.text == "Anna#2") anna_scale = c.args[2];
    EXPECT_TRUE(c.one_line) << c.text;  // a "#" in a name is no line break
    EXPECT_GE(c.args[3] * s.t.draw.line_height, 11 - 1e-9) << c.text;
  }
  EXPECT_EQ(seen, 6);  // three names, each with its shadow
  // Its backing holds all six letters on one line.
  const Rect anna = name_box(s.g, 2);
  EXPECT_GE(anna.x2 - anna.x1, 6 * 20 * anna_scale);
  EXPECT_LT(anna.y2 - anna.y1, 2 * s.t.draw.line_height * anna_scale);
}

// The menu button's square, taken by a press at any moment, never lies over a seat's name.
TEST_P(Clearance, MenuButtonCoversNoName) {
  for (int players = 2; players <= 5; ++players) {
    TableScene& s = scene(players);
    for (int seat = 1; seat <= players; ++seat)
      EXPECT_FALSE(meets(menu_square(s.m), name_box(s.g, seat)))
          << players << " seats: seat " << seat << "'s name under the menu button";
  }
}

// No seat's cards, however many, reach under the menu button's disc or the help icon in the
// window's top corners.
TEST_P(Clearance, NoHandReachesTheCornerIcons) {
  for (int players = 2; players <= 5; ++players) {
    TableScene& s = scene(players);
    s.draw();
    std::vector<Rect> icons;
    for (const DrawCall& c : s.calls().named("sprite"))
      if (c.args[0] == double(SpriteId::help)) {
        const double half = 256 * c.args[4] / 2;  // the recording layer's sprites are 256 square
        icons.push_back({c.args[2] - half, c.args[3] - half, c.args[2] + half, c.args[3] + half});
      }
    const DrawCall disc = s.calls().named("circle")[0];
    icons.push_back({disc.args[0] - disc.args[2], disc.args[1] - disc.args[2],
                     disc.args[0] + disc.args[2], disc.args[1] + disc.args[2]});
    ASSERT_EQ(icons.size(), 2u) << players << " seats";
    for (int seat = 2; seat <= players; ++seat)
      for (const int cards : {1, 7, 15, 30}) {
        const SeatVector v = seat_layout(s.m.W, s.m.H, players, seat, cards);
        const bool upright = std::abs(std::remainder(v.player_rr, 180.0)) < 1e-9;
        const double ex = (upright ? s.m.CW : s.m.CH) / 2.0, ey = (upright ? s.m.CH : s.m.CW) / 2.0;
        for (int i = 0; i < cards; ++i) {
          const Point c = seat_card_centre(v, seat, i);
          const Rect card{c.x - ex, c.y - ey, c.x + ex, c.y + ey};
          for (const Rect& icon : icons)
            EXPECT_FALSE(meets(card, icon)) << players << " seats, seat " << seat << " holding "
                                            << cards << ": card " << i << " under a corner icon";
        }
      }
  }
}

// With names of the usual length the four suit buttons, where they are drawn, cover no seat's
// name and no card of any hand, seat 1's lifted card included, at every size the table is
// played at.
TEST(SuitChooserClearance, CoversNoNameOrCard) {
  for (const testing::WindowSize size : testing::table_sizes())
    for (int players = 2; players <= 5; ++players) {
      SCOPED_TRACE(testing::size_name(size) + ", " + std::to_string(players) + " seats");
      TableScene s(size.w, size.h);
      s.t.draw.char_width = 8;
      s.deal(players);
      s.give(kStack, 3);
      for (int seat = 1; seat <= players; ++seat) s.give(hand_of(seat), 9);
      s.table().player_name = {"You", "Bartholomeus", "Wilhelmina", "Dirk-Jan", "Cornelia", ""};
      s.table().choose_colour = 1;
      s.draw();
      const auto boxes = s.calls().named("round_rect");
      ASSERT_GE(boxes.size(), 4U);
      std::vector<std::pair<std::string, Rect>> seen;
      for (int seat = 1; seat <= players; ++seat) {
        seen.emplace_back("the name of seat " + std::to_string(seat), name_box(s.g, seat));
        const SeatVector v = set_player_drawing_coordinates(s.g, seat);
        for (int i = 0; i < card_count(s.table(), hand_of(seat)); ++i) {
          // A card's middle, whichever way it is turned; seat 1's as high as it is lifted.
          const Point c = seat_card_centre(v, seat, i);
          const double r = s.m.CW / 6;
          Rect card{c.x - r, c.y - r, c.x + r, c.y + r};
          if (seat == 1) card.y1 -= kLiftedCard * s.m.CH;
          seen.emplace_back("card " + std::to_string(i) + " of seat " + std::to_string(seat), card);
        }
      }
      for (std::size_t k = 0; k < 4; ++k)
        for (const auto& [what, r] : seen)
          EXPECT_FALSE(meets(drawn_rect(boxes[boxes.size() - 4 + k]), r))
              << "suit button " << k << " covers " << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Clearance, ::testing::ValuesIn(kShapes), shape_name);

}  // namespace
}  // namespace pesten
