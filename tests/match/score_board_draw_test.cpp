// SPDX-License-Identifier: GPL-3.0-or-later
// The score board's draw, checked through the recorded drawing calls.
#include <gtest/gtest.h>

#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "support/test_game.h"
#include "table/gameplay.h"

namespace pesten {
namespace {

using testing::TestGame;

// The board is built by hand, not through create_score_board, so time, outcome, names and points
// are what each test sets and no step moves them on. At 800 x 480 the drawing scale is 0.8. The
// rows are given in ranked order already, and the two empty names at the end add no rows.
struct BoardDraw : ::testing::Test {
  TestGame t{800, 480};
  Game& g = t.game;
  ScoreBoard* b = nullptr;
  void SetUp() override {
    g.gamecontrol = std::make_unique<Gamecontrol>();
    g.gameplay = std::make_unique<Gameplay>();
    // The draw finds the human's row by comparing the board's names with this one, so it must
    // match an entry of b->name.
    g.gameplay->player_name[0] = "Ann";
    g.score_board = std::make_unique<ScoreBoard>();
    b = g.score_board.get();
    b->name = {"Bob", "Ann", "Cid", "Dee", "", ""};
    b->point = {3, 10, 25, 40, 0, 0};
  }
  std::vector<DrawCall> draw() {
    // Without this, the calls of an earlier draw in the same test would be found again.
    t.draw.calls.clear();
    score_board_draw(g);
    return t.draw.named("text");
  }
  // Searches the record of the last draw and keeps its order: for a name or a number, index 0 is
  // the shadow and index 1 the text on top of it.
  std::vector<DrawCall> texts(const std::string& s) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : t.draw.named("text"))
      if (c.text == s) out.push_back(c);
    return out;
  }
};

TEST_F(BoardDraw, VeilThenRankingFadeIn) {
  b->time = 60;
  EXPECT_TRUE(draw().empty());  // the ranking waits for frame 90
  const auto veil = t.draw.named("rectangle");
  ASSERT_EQ(veil.size(), 1u);
  EXPECT_DOUBLE_EQ(veil[0].alpha, 0.25);
  EXPECT_EQ(veil[0].colour, kBlack);

  // Fifteen frames after frame 90 the name is at half opacity, and its shadow at half of that.
  b->time = 105;
  draw();
  const auto ann = texts("Ann");
  ASSERT_EQ(ann.size(), 2u);
  EXPECT_DOUBLE_EQ(ann[0].alpha, 0.25);  // shadow
  EXPECT_EQ(ann[0].colour, kBlack);
  EXPECT_DOUBLE_EQ(ann[1].alpha, 0.5);
  EXPECT_EQ(ann[1].colour, kYellow);  // the human's row, found by name
  EXPECT_EQ(texts("Bob")[1].colour, kWhite);
}

TEST_F(BoardDraw, ALongNameShrinksClearOfItsPoints) {
  b->time = 200;
  t.draw.char_width = 30;  // as wide as a capital W of the real font
  b->name[0] = "Wwwwwwwwwwwwww";
  b->point[0] = 125;
  draw();
  ASSERT_FALSE(texts("Wwwwwwwwwwwwww").empty());
  ASSERT_FALSE(texts("125").empty());
  const DrawCall name = texts("Wwwwwwwwwwwwww").back();
  const DrawCall points = texts("125").back();
  // The name is drawn from its left edge and the points up to their right edge, so the name ends
  // at x plus its scaled width and the points start at x minus theirs. In args, 0 is x and 2 the
  // scale.
  const double name_end = name.args[0] + t.draw.string_width(name.text) * name.args[2];
  const double points_start = points.args[0] - t.draw.string_width("125") * points.args[2];
  EXPECT_LT(name_end, points_start);
  ASSERT_FALSE(texts("Ann").empty());
  EXPECT_DOUBLE_EQ(texts("Ann").back().args[2], points.args[2]);  // short names keep their size
}

// A "#" in a name is drawn, not taken for a line break, and the name still shrinks by its
// whole length.
TEST_F(BoardDraw, NamesAreDrawnAsWritten) {
  b->time = 200;
  t.draw.char_width = 30;
  b->name[1] = "Wwwwwww#Wwwwww";
  b->point[1] = 125;
  draw();
  const auto name = texts("Wwwwwww#Wwwwww");
  ASSERT_EQ(name.size(), 2u);  // shadow and name
  const DrawCall points = texts("125").back();
  for (const DrawCall& c : name) EXPECT_TRUE(c.one_line);
  // The name is measured with line_width because it is drawn as one line, "#" included.
  EXPECT_LT(name[1].args[0] + t.draw.line_width(name[1].text) * name[1].args[2],
            points.args[0] - t.draw.string_width("125") * points.args[2]);
}

TEST_F(BoardDraw, RowsColumnsAndTheEliminatedRow) {
  b->time = 200;
  draw();
  // Four rows 24 pixels apart, in the table's clear room (an empty table's: the window).
  const double S = 0.8;
  const auto bob = texts("Bob")[1];
  const double first = bob.args[1];
  EXPECT_DOUBLE_EQ(bob.args[0], 0.4 * 800 + 30 * S);
  EXPECT_DOUBLE_EQ(bob.args[1], first);
  EXPECT_EQ(bob.args[7], double(VAlign::middle));
  EXPECT_DOUBLE_EQ(texts("1.")[1].args[0], 0.4 * 800);
  const auto points = texts("40")[1];
  EXPECT_DOUBLE_EQ(points.args[0], 0.6 * 800);
  EXPECT_EQ(points.args[6], double(HAlign::right));
  EXPECT_NEAR(texts("Dee")[1].args[1], first + 3 * 30 * S, 1e-9);
  EXPECT_NEAR(texts("Bob")[0].args[0] - bob.args[0], 3 * S, 1e-9);

  g.gamecontrol->game_mode = kElimination;
  draw();
  // Half a row more before the eliminated one.
  EXPECT_NEAR(texts("Dee")[1].args[1] - texts("Bob")[1].args[1], 84, 1e-9);
  EXPECT_EQ(texts("Dee")[1].colour, (Colour{128, 128, 128}));
  g.gameplay->player_name[0] = "Dee";
  draw();
  EXPECT_EQ(texts("Dee")[1].colour, (Colour{255, 160, 64}));
}

TEST_F(BoardDraw, PortraitColumns) {
  t.runtime.set_window_size(480, 800);
  b->time = 200;
  draw();
  // In portrait the columns stand at 168 and 312, 144 pixels apart; the landscape shares of 0.4
  // and 0.6 would leave 96 at this width.
  EXPECT_DOUBLE_EQ(texts("1.")[1].args[0], 0.35 * 480);
  EXPECT_DOUBLE_EQ(texts("40")[1].args[0], 0.65 * 480);
}

TEST_F(BoardDraw, ArtworksByOutcome) {
  b->time = 50;
  b->zub1_scale = 1.25;
  b->zub2_scale = 0.5;
  draw();
  auto s = t.draw.named("sprite");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].args[0], double(SpriteId::neutral));
  EXPECT_EQ(s[1].args[0], double(SpriteId::neutral));
  // Side by side on one line about the middle, each at its own pop-up's scale, shrunk alike
  // (and drawn closer) where the room above the ranking is short.
  const double k = s[0].args[4] / 1.25;
  EXPECT_GT(k, 0.2 * 0.8);
  EXPECT_LE(k, 0.8);
  EXPECT_DOUBLE_EQ(s[1].args[4], 0.5 * k);
  EXPECT_DOUBLE_EQ(s[0].args[2], 400 - 128 * k);
  EXPECT_DOUBLE_EQ(s[1].args[2], 400 + 128 * k);
  EXPECT_DOUBLE_EQ(s[0].args[3], s[1].args[3]);
  EXPECT_EQ(s[0].args[6], 10);
  EXPECT_EQ(s[0].args[10], 1);  // opacity stops at 1
  EXPECT_EQ(s[1].args[10], 0.5);

  b->win = 1;
  draw();
  s = t.draw.named("sprite");
  EXPECT_EQ(s[0].args[0], double(SpriteId::win_left));
  EXPECT_EQ(s[1].args[0], double(SpriteId::win_right));
  b->win = 0;
  b->lose = 1;
  b->zub2_scale = 0;
  draw();
  s = t.draw.named("sprite");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].args[0], double(SpriteId::lose_left));
}

TEST_F(BoardDraw, HeadlineWithOutline) {
  b->time = 25;
  draw();
  EXPECT_TRUE(t.draw.named("text").empty());  // no headline, nothing at 0.35 H
  b->alt_text = "You win!";
  draw();
  const auto h = texts("You win!");
  ASSERT_EQ(h.size(), 9u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(h[i].colour, kBlack);
    EXPECT_LE(std::abs(h[i].args[0] - 400), 1);
    EXPECT_DOUBLE_EQ(h[i].alpha, 0.4);  // 0.8 × (25 - 10) / 30
  }
  EXPECT_EQ(h[8].colour, kYellow);
  EXPECT_DOUBLE_EQ(h[8].args[2], 0.8 * 0.8);
  // Between the artworks and the ranking, clear of both.
  b->time = 200;
  b->zub1_scale = 0.95;
  draw();
  const double line = t.draw.line_height * 0.8 * 0.8;
  const double headline = texts("You win!")[8].args[1];
  EXPECT_LE(headline + line / 2, texts("Bob")[1].args[1] - t.draw.line_height * 0.5 * 0.8 / 2);
  const auto art = t.draw.named("sprite");
  ASSERT_FALSE(art.empty());
  EXPECT_LT(art[0].args[3], headline - line / 2);
  EXPECT_EQ(g.draw.alpha(), 1);
}

TEST_F(BoardDraw, NothingUnderTheRulesScreen) {
  b->time = 200;
  // The existence of a Help object is enough to silence the draw, veil included, at a time when
  // the ranking would show.
  g.help = std::make_unique<Help>();
  draw();
  EXPECT_TRUE(t.draw.calls.empty());
}

TEST(FireworksDraw, BurstsTrailFadeAndClear) {
  TestGame t;
  t.fireworks.firework(200, 100, kRed);
  t.fireworks.update_and_draw(t.draw, 1);
  EXPECT_FALSE(t.draw.named("line").empty());  // trails
  EXPECT_FALSE(t.draw.named("circle").empty());
  // The bound makes a spark that does not burn out fail the check below instead of hanging the
  // test.
  for (int i = 0; i < 200 && t.fireworks.live() > 0; ++i) t.fireworks.update_and_draw(t.draw, 1);
  EXPECT_EQ(t.fireworks.live(), 0u);  // every spark burns out
  t.fireworks.firework(200, 100, kBlue);
  t.fireworks.clear();
  // The first burst's lines and circles are still on record and would spoil the check for an empty
  // one.
  t.draw.calls.clear();
  t.fireworks.update_and_draw(t.draw, 1);
  EXPECT_TRUE(t.draw.calls.empty());
}

}  // namespace
}  // namespace pesten
