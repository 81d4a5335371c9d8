// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help.h"

#include <gtest/gtest.h>

#include "help/help_pages.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "support/menu_game.h"
#include "table/gameplay.h"

namespace pesten {
namespace {

using testing::MenuGame;

// Pins down both sides of the opening delay. The loop's 29 releases all fall before time 30. The
// next frame brings the time to 30 with no release of its own, so a page still at 1 shows that the
// early ones were dropped and not held back for later.
TEST(Help, PagesTurnFromTime30AndTheEighthReleaseCloses) {
  MenuGame t;
  create_help(t.game);
  // Releases in the first 30 frames turn nothing and are not kept.
  for (int i = 0; i < 29; ++i) {
    t.release(100, 100);
    t.frame();
  }
  EXPECT_EQ(t.game.help->page, 1);
  t.frame();
  EXPECT_EQ(t.game.help->page, 1);
  // Seven releases lead from page 1 to page 8, with an idle frame after each to show that one
  // release turns one page. The release after the loop is the eighth, and it closes the rules
  // instead of turning past the last page.
  for (int page = 2; page <= 8; ++page) {
    t.release(100, 100);
    t.frame();
    ASSERT_TRUE(t.game.help);
    EXPECT_EQ(t.game.help->page, page);
    t.frame();  // no release, no turn
    EXPECT_EQ(t.game.help->page, page);
  }
  t.release(100, 100);
  t.frame();
  EXPECT_FALSE(t.game.help);
}

TEST(Help, ReleaseAtTime30TurnsThePage) {
  MenuGame t;
  create_help(t.game);
  // With 29 frames gone, the release is seen by the step that makes the time 30. The limit is
  // therefore inclusive, and the time advances before the release is judged.
  t.frames(29);
  t.release(1, 1);
  t.frame();  // time reaches 30 in this step
  EXPECT_EQ(t.game.help->page, 2);
}

TEST(Help, BackspaceClosesItUnlessAMenuExists) {
  struct Case {
    const char* where;
    bool menu, table, board, closes;
  };
  for (Case c :
       {Case{"table", false, true, false, true}, Case{"score board", false, true, true, true},
        Case{"main menu", true, false, false, false},
        Case{"in-game menu", true, true, false, false}}) {
    MenuGame t;
    if (c.table) {
      create_gamecontrol(t.game);
      create_gameplay(t.game);
    }
    if (c.board) create_score_board(t.game);
    if (c.menu) t.settled_menu(c.table ? 8 : 0, c.table);
    // Kept only for comparison. It is null in the two cases without a menu, so the equality below
    // catches a menu opened by the key press as well as one that was replaced or closed.
    const Menu* menu = t.game.menu.get();
    create_help(t.game);
    // Three frames are far short of the 30 that releases must wait for, so this also shows that
    // backspace is not held back by that delay.
    t.frames(3);
    // A middle page, so that either a turn or a return to page 1 would show.
    t.game.help->page = 4;
    t.key(Key::backspace);
    t.frame();
    EXPECT_EQ(!t.game.help, c.closes) << c.where;
    // The press that closes the rules opens no menu, and over a menu changes nothing.
    EXPECT_EQ(t.game.menu.get(), menu) << c.where;
    // Where the rules closed, there is no help object left to read a page from.
    if (!c.closes) {
      EXPECT_EQ(t.game.help->page, 4) << c.where;
    }
  }
}

TEST(Help, PagesKeepToTheirTopicsAndLengths) {
  // Indexed by page number less one. If kHelpPages grows without a new entry here, the added count
  // is zero and fails against a page that has lines.
  const int lines[kHelpPages] = {11, 5, 10, 5, 7, 8, 10, 11};
  struct Example {
    int colour, value;
    double rotation;
  };
  const Example examples[6] = {{kHearts, kAce, 4}, {kClubs, 2, 2},     {kSpades, 7, 6},
                               {kDiamonds, 8, 5},  {kClubs, kJack, 3}, {kBlueJoker, kJoker, -2}};
  // Pages count from 1. The examples belong to pages 2 to 7 only, hence the index p - 2: page 2
  // takes the ace of hearts at entry 0 and page 7 the blue joker at entry 5.
  for (int p = 1; p <= kHelpPages; ++p) {
    const HelpPage& page = help_page(p);
    EXPECT_EQ(int(page.lines.size()), lines[p - 1]) << "page " << p;
    for (const std::string& line : page.lines)
      EXPECT_LE(line.size(), kHelpLineMax) << "page " << p << ": " << line;
    EXPECT_EQ(page.example.has_value(), p >= 2 && p <= 7) << "page " << p;
    if (page.example) {
      const Example& e = examples[p - 2];
      EXPECT_EQ(page.example->card, create_card(e.colour, e.value, -1)) << "page " << p;
      EXPECT_EQ(page.example->rotation, e.rotation) << "page " << p;
    }
  }
  // The lines are joined with spaces so that a phrase is found even where it wraps from one line
  // to the next.
  std::string first;
  for (const std::string& line : help_page(1).lines) first += line + " ";
  EXPECT_NE(first.find("Dutch card game"), std::string::npos);
  EXPECT_NE(first.find("Pesten"), std::string::npos);
}

// The text lines drawn for a page: their x, in order.
std::vector<DrawCall> white_lines(const RecordingDraw& d, const std::string& footer) {
  // Each line is also drawn as a shadow in another colour, so keeping white alone gives one call
  // per line. The footer is white too and has to be left out by its text.
  std::vector<DrawCall> out;
  for (const DrawCall& c : d.named("text"))
    if (c.colour == kWhite && c.text != footer) out.push_back(c);
  return out;
}

TEST(Help, LinesMoveAsideForTheCardAndFitTheWindow) {
  // x0 is the left margin: a quarter of the width in the landscape cases (800 gives 200), an
  // eighth in the portrait ones (1080 gives 135). The first `aside` lines, blank ones included,
  // are moved right to clear the example card.
  struct Case {
    int w, h, page;
    double x0;
    std::size_t aside;
    double max_scale;
  };
  for (Case c :
       {Case{800, 480, 3, 200, 4, 1}, Case{320, 480, 3, 40, 5, 1}, Case{800, 480, 1, 200, 0, 1},
        Case{800, 480, 8, 200, 0, 1}, Case{400, 380, 7, 100, 4, 1}, Case{1080, 1920, 3, 135, 5, 3},
        Case{4000, 300, 1, 1000, 0, 1}, Case{3000, 400, 8, 750, 0, 1}}) {
    MenuGame t(c.w, c.h);
    create_help(t.game);
    t.frames(40);
    t.game.help->page = c.page;
    t.draw.calls.clear();
    help_draw(t.game);
    const Metrics m = metrics(t.game);
    const auto lines = white_lines(t.draw, "(click or tap to continue)");
    const HelpPage& page = help_page(c.page);
    // Blank lines draw nothing, so only the others are counted. The assertion must stop the case
    // on a mismatch, because the loop indexes the drawn calls by this count.
    std::size_t drawn = 0;
    for (const std::string& l : page.lines) drawn += !l.empty();
    ASSERT_EQ(lines.size(), drawn) << c.w << "x" << c.h;
    // A quarter down, or lower where the window leaves room: then as far from the middle.
    double y = lines[0].args[1];
    EXPECT_GE(y, 0.25 * c.h - 1e-9) << c.w << "x" << c.h;
    std::size_t i = 0;
    // k walks the page's lines and i the drawn ones. y advances for a blank line too, since it
    // keeps its place on the page.
    for (std::size_t k = 0; k < page.lines.size(); ++k, y += 36 * m.S) {
      if (page.lines[k].empty()) continue;
      const DrawCall& l = lines[i++];
      EXPECT_NEAR(l.args[0], c.x0 + (k < c.aside ? 0.8 * m.CW : 0), 1e-9) << k;
      EXPECT_NEAR(l.args[1], y, 1e-9) << k;
      const double t_scale = l.args[2];
      EXPECT_LE(t_scale, c.max_scale + 1e-9);
      // 22 capital Ms fit between the margins; the letters (some 0.87 of the 37-pixel line)
      // stay within the line step, and so does the whole line with its shadow 2 S below; and
      // the scale is no smaller than these need.
      EXPECT_LE(c.x0 + 220 * t_scale, c.w - c.x0 + 1e-9);
      EXPECT_LE(0.86 * 37 * t_scale, 36 * m.S) << c.w << "x" << c.h;
      EXPECT_LE(37 * t_scale + 2 * m.S, 36 * m.S + 1e-9) << c.w << "x" << c.h;
      // Where neither the cap nor the line step holds the scale down, the width must: a hundredth
      // more would overrun the right margin. At 400 by 380 the margins leave 200 pixels, so the
      // width allows at most 200 / 220, about 0.91.
      if (t_scale < c.max_scale && 37 * (t_scale + 0.01) + 2 * m.S < 36 * m.S) {
        EXPECT_GT(c.x0 + 220 * (t_scale + 0.01), c.w - c.x0) << c.w << "x" << c.h;
      }
    }
    // Without this flag, a footer that was never drawn would pass, as the checks inside the loop
    // would not run.
    bool footer = false;
    for (const DrawCall& d : t.draw.named("text")) {
      if (d.text == "(click or tap to continue)" && d.colour == kWhite) {
        footer = true;
        EXPECT_NEAR(d.args[0], 0.9 * c.w, 1e-9);
        // Below the last line, at most 0.85 down, and legible.
        EXPECT_LE(d.args[1], 0.85 * c.h + 1e-9);
        EXPECT_GE(d.args[1], lines.back().args[1] - 1e-9);
        EXPECT_GE(d.args[2], 0.4 * m.S - 1e-9);
        EXPECT_GE(d.args[2] * 37, 11 - 1e-9);
      }
    }
    EXPECT_TRUE(footer);
  }
}

TEST(Help, FadesInOver30Frames) {
  MenuGame t;
  create_help(t.game);
  // Half of the 30 frames: white text stands at 0.5, and the veil and the shadows at half of that.
  t.frames(15);
  t.draw.calls.clear();
  help_draw(t.game);
  const auto veil = t.draw.named("rectangle");
  ASSERT_EQ(veil.size(), 1u);
  EXPECT_NEAR(veil[0].alpha, 0.25, 1e-9);
  for (const DrawCall& d : t.draw.named("text"))
    EXPECT_NEAR(d.alpha, d.colour == kWhite ? 0.5 : 0.25, 1e-9);
}

}  // namespace
}  // namespace pesten
