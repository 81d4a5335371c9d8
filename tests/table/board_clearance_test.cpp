// SPDX-License-Identifier: GPL-3.0-or-later
// The score board covers no seat's cards or name, and the board's words
// stay legible, at every window size a player may have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/score_board_layout.h"
#include "match/score_board_timing.h"
#include "support/table_scene.h"
#include "table/seat_layout.h"

namespace pesten {
namespace {

using testing::TableScene;

bool meets(const Rect& a, const Rect& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

struct Shape {
  int w, h;
};

const Shape kShapes[] = {{320, 480},   {360, 640},   {800, 480},  {960, 540}, {1280, 720},
                         {1920, 1080}, {2560, 1440}, {400, 3000}, {3000, 400}};

class BoardClearance : public ::testing::TestWithParam<Shape> {
 protected:
  // A table of `players` seats with long names, `cards` cards in each hand but seat 1's.
  TableScene& scene(int players, int cards) {
    scene_ = std::make_unique<TableScene>(GetParam().w, GetParam().h);
    TableScene& s = *scene_;
    s.t.draw.char_width = 20;  // about the real font's widest letters at its line height
    s.deal(players);
    s.give(kStack, 3);
    for (int seat = 2; seat <= players; ++seat) s.give(hand_of(seat), cards);
    s.table().player_name = {"Wilhelmina", "Anna#2", "Bartholomeus", "Bram", "Cor", ""};
    return s;
  }
  // The board of that table, settled, with `seat1` cards left in seat 1's hand.
  ScoreBoard& board(TableScene& s, int seat1, bool quick) {
    s.give(hand_of(1), seat1);
    Game& g = s.g;
    g.gamecontrol = std::make_unique<Gamecontrol>();
    g.gamecontrol->kind = quick ? MatchKind::quick : MatchKind::custom;
    g.score_board = std::make_unique<ScoreBoard>();
    ScoreBoard& b = *g.score_board;
    b.player_total = s.table().player_count;
    for (int i = 0; i < b.player_total; ++i) {
      b.name[i] = s.table().player_name[i];
      b.point[i] = 10 * i;
    }
    b.alt_text = quick ? "" : "SCORE AFTER ROUND 2 OF 3";
    b.win = quick;
    b.deal_number = quick ? 123456 : 0;
    b.replay_offered = quick;
    b.time = kBoardDismissTime + 30;
    b.zub1_scale = b.zub2_scale = 1.25;
    return b;
  }
  std::unique_ptr<TableScene> scene_;
};

// The upright box of a text call of the recording layer (one line, not turned).
Rect text_box(const RecordingDraw& d, const DrawCall& c) {
  const double w = d.line_width(c.text) * c.args[2], h = d.line_height * c.args[3];
  const double x = c.args[6] == double(HAlign::center)  ? c.args[0] - w / 2
                   : c.args[6] == double(HAlign::right) ? c.args[0] - w
                                                        : c.args[0];
  const double y = c.args[7] == double(VAlign::middle) ? c.args[1] - h / 2 : c.args[1];
  return {x, y, x + w, y + h};
}

TEST_P(BoardClearance, TheBoardCoversNoHandNameOrText) {
  for (const bool quick : {false, true}) {
    for (int players = 2; players <= (quick ? 4 : 5); ++players) {
      const std::string what =
          std::to_string(players) + (quick ? " seats, a quick game's board" : " seats");
      TableScene& s = scene(players, 9);
      ScoreBoard& b = board(s, quick ? 0 : 6, quick);
      s.t.draw.calls.clear();
      score_board_draw(s.g);
      const std::vector<Rect> seats = seat_obstacles(s.g);
      ASSERT_FALSE(seats.empty());
      std::vector<std::pair<std::string, Rect>> pieces;
      for (const DrawCall& c : s.calls().named("text")) {
        if (c.colour == kBlack) continue;  // a shadow or an outline, just beside its text
        EXPECT_GE(s.t.draw.line_height * c.args[3], 11 - 1e-9) << what << ": " << c.text;
        pieces.emplace_back(c.text, text_box(s.t.draw, c));
      }
      for (const DrawCall& c : s.calls().named("sprite")) {
        const double side = 256 * c.args[4];  // the recording layer's sprites are 256 square
        pieces.emplace_back("an artwork", Rect{c.args[2] - side / 2, c.args[3] - side / 2,
                                               c.args[2] + side / 2, c.args[3] + side / 2});
      }
      pieces.emplace_back("the replay button", replay_button(s.g));
      EXPECT_EQ(!quick, pieces.back().second.x2 <= pieces.back().second.x1) << what;
      bool deal_shown = false;
      for (const auto& [name, r] : pieces) {
        deal_shown = deal_shown || name == "Deal 123456";
        for (const Rect& o : seats) EXPECT_FALSE(meets(r, o)) << what << ": " << name;
      }
      EXPECT_EQ(deal_shown, quick) << what;
      // The headline keeps off the rows, and no two rows touch.
      for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
          const auto& [a, ra] = pieces[i];
          const auto& [c, rc] = pieces[j];
          if (a == "an artwork" || c == "an artwork" || a == "the replay button" ||
              c == "the replay button")
            continue;
          if (ra.x2 - ra.x1 > 0 && rc.x2 - rc.x1 > 0 && (a.size() > 3 || c.size() > 3) &&
              meets(ra, rc) && std::abs(ra.y1 - rc.y1) > 1e-6)
            ADD_FAILURE() << what << ": \"" << a << "\" touches \"" << c << "\"";
        }
      b.deal_number = 12345678901234567890ULL;  // a seeded run's: too long to type, not shown
      s.t.draw.calls.clear();
      score_board_draw(s.g);
      for (const DrawCall& c : s.calls().named("text"))
        EXPECT_EQ(c.text.find("Deal"), std::string::npos) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardClearance, ::testing::ValuesIn(kShapes), [](const auto& info) {
  return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

}  // namespace
}  // namespace pesten
