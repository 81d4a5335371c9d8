// SPDX-License-Identifier: GPL-3.0-or-later
// The banners over the table (the message, the penalty, the suit chooser's and the shuffle's)
// sit where no seat's name, turn arrow or card is, at every window size and seat count.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support/table_scene.h"
#include "table/seat_layout.h"
#include "table/table_geometry.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

using testing::DrawnCard;
using testing::TableScene;

bool meets(const Rect& a, const Rect& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

struct Shape {
  int w, h;
};
const Shape kShapes[] = {{320, 480},   {360, 640},   {800, 480},  {960, 540}, {1280, 720},
                         {1920, 1080}, {2560, 1440}, {400, 3000}, {3000, 400}};

class BannerPlace : public ::testing::TestWithParam<Shape> {
 protected:
  // What the banner may not meet, as the last frame drew it: the names' backings, the turn
  // arrow and every card in a hand (seat 1's as high as its lifted card).
  std::vector<Rect> drawn_obstacles(TableScene& s, const std::vector<DrawnCard>& cards) {
    std::vector<Rect> out;
    for (int seat = 1; seat <= s.table().player_count; ++seat) out.push_back(name_box(s.g, seat));
    const DrawCall arrow = s.calls().named("sprite")[0];
    const double size = 256 * arrow.args[4];  // the recording layer's sprites are 256 square
    out.push_back(arrow_box({{arrow.args[2], arrow.args[3]}, arrow.args[6]}, size, size));
    for (const DrawnCard& c : cards) {
      if (std::abs(c.scale - 1) > 1e-9) continue;  // the shuffle banner's own small cards
      const double r = c.rotation * std::numbers::pi / 180;
      const double w = s.m.CW, h = s.m.CH;
      const double ex = (w * std::abs(std::cos(r)) + h * std::abs(std::sin(r))) / 2;
      const double ey = (w * std::abs(std::sin(r)) + h * std::abs(std::cos(r))) / 2;
      out.push_back(
          {c.x - ex, c.y - ey - (c.y > s.m.H - s.m.CH ? 0.1 * h : 0), c.x + ex, c.y + ey});
    }
    return out;
  }
  // The banner is the round rectangle drawn `from_last` before the last one; those after it
  // (the suit chooser's buttons) are in its way too.
  void expect_clear(TableScene& s, const std::string& what, int from_last = 0) {
    const std::vector<DrawnCard> cards = s.draw();
    const auto boxes = s.calls().named("round_rect");
    ASSERT_GT(boxes.size(), size_t(from_last));
    const auto rect = [](const DrawCall& b) {
      return Rect{b.args[0], b.args[1], b.args[2], b.args[3]};
    };
    const Rect box = rect(boxes[boxes.size() - 1 - from_last]);
    EXPECT_GE(box.y1, 0) << what;
    EXPECT_LE(box.y2, s.m.H) << what;
    std::vector<Rect> obstacles = drawn_obstacles(s, cards);
    for (size_t i = boxes.size() - from_last; i < boxes.size(); ++i)
      obstacles.push_back(rect(boxes[i]));
    for (const Rect& o : obstacles)
      EXPECT_FALSE(meets(box, o)) << what << ": the banner (" << box.x1 << ", " << box.y1 << ")-("
                                  << box.x2 << ", " << box.y2 << ") meets (" << o.x1 << ", " << o.y1
                                  << ")-(" << o.x2 << ", " << o.y2 << ")";
  }
};

TEST_P(BannerPlace, BannersMeetNoNameArrowOrCard) {
  for (int players = 2; players <= 5; ++players) {
    for (int current = 1; current <= players; ++current) {
      const std::string what =
          std::to_string(players) + " seats, seat " + std::to_string(current) + " on turn";
      TableScene s(GetParam().w, GetParam().h);
      s.deal(players);
      s.give(kStack, 3);
      // A fresh deal's hands.
      for (int seat = 1; seat <= players; ++seat) s.give(hand_of(seat), players == 2 ? 7 : 5);
      Gameplay& t = s.table();
      t.player_name = {"You", "Emma", "Johnathan", "Mary", "Alexander", ""};
      t.current_player = current;

      t.message_text = "Johnathan misses a turn. Emma: Last card!";
      t.message_timeout = 40;
      expect_clear(s, what + ", the message");
      t.message_timeout = 0;

      t.grab_cards = 4;
      expect_clear(s, what + ", the penalty banner");
      t.grab_cards = 0;

      if (current == 1) {
        t.choose_colour = 1;
        expect_clear(s, what + ", the suit chooser's banner", 4);
        t.choose_colour = 0;
      }

      t.shuffle_cards = 1;
      t.shuffle_perc = 50;
      expect_clear(s, what + ", the shuffle banner");
      t.shuffle_cards = 0;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BannerPlace, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace pesten
