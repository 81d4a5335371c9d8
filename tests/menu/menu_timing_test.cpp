// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/menu_game.h"

namespace pesten {
namespace {

using testing::MenuGame;

using Opener = void (*)(MenuGame&);

// Whether a release over "settings" in frame `frame` of a menu that `open` makes is taken.
bool taken_in_frame(PlatformKind kind, Opener open, int frame) {
  MenuGame t(800, 480, kind);
  open(t);
  t.frames(frame - 1);
  t.click(2);
  const bool taken = t.menu().menu_goto_id != t.menu().menu_id;
  EXPECT_EQ(t.clicks(), taken ? 1 : 0) << "a dropped release sounded";
  return taken;
}

TEST(MenuTiming, OpeningWaitsForTheDecoration) {
  const Opener fresh = [](MenuGame& t) { create_menu(t.game); };
  const Opener in_game = [](MenuGame& t) { open_in_game_menu(t.game); };
  const Opener charm = [](MenuGame& t) { menu_deck(t.game); };
  struct Case {
    const char* what;
    Opener open;
    PlatformKind kind;
    int first;  // the first frame that takes a release
  };
  // At 60 frames a second the page is open in the step in which time reaches 79; at 30 it
  // is open at 78, in the 39th frame; the in-game menu opens over its first 10 frames; a
  // menu that the settings charm opens over the table waits like a fresh one.
  for (Case c : {Case{"fresh", fresh, PlatformKind::desktop, 80},
                 Case{"fresh at 30", fresh, PlatformKind::phone, 40},
                 Case{"in-game", in_game, PlatformKind::desktop, 11},
                 Case{"charm", charm, PlatformKind::desktop, 80}}) {
    EXPECT_FALSE(taken_in_frame(c.kind, c.open, c.first - 1)) << c.what;
    EXPECT_TRUE(taken_in_frame(c.kind, c.open, c.first)) << c.what;
  }
}

TEST(MenuTiming, TitleWordsPopInTwice) {
  struct Rate {
    PlatformKind kind;
    double peak, rest;
  };
  for (Rate r : {Rate{PlatformKind::desktop, 1.25, 0.95}, Rate{PlatformKind::phone, 1.2, 0.9}}) {
    MenuGame t(800, 480, r.kind);
    Menu& m = create_menu(t.game);
    double first_shown = 0, second_shown = 0, peak = 0;
    while (m.time < 100) {
      t.frame();
      if (m.zub1_scale > 0 && first_shown == 0) first_shown = m.time;
      if (m.zub2_scale > 0 && second_shown == 0) second_shown = m.time;
      peak = std::max(peak, m.zub1_scale);
    }
    EXPECT_DOUBLE_EQ(first_shown, r.kind == PlatformKind::desktop ? 31 : 32);
    EXPECT_DOUBLE_EQ(second_shown - first_shown, 10);
    EXPECT_NEAR(peak, r.peak, 1e-9);
    EXPECT_NEAR(m.zub1_scale, r.rest, 1e-9);
    EXPECT_NEAR(m.zub2_scale, r.rest, 1e-9);
  }
}

TEST(MenuTiming, OpenersNeverMakeASecondMenu) {
  MenuGame t;
  // The charm over an open main menu shows its page at once and leaves the rest.
  Menu& m = t.settled_menu(0);
  m.time = 5;
  menu_background(t.game);
  EXPECT_EQ(t.game.menu.get(), &m);
  EXPECT_EQ(m.menu_id, 4);
  EXPECT_EQ(m.menu_goto_id, 4);
  EXPECT_EQ(m.in_game, 0);
  EXPECT_EQ(m.time, 5);
  m.time = 100;
  t.frames(3);
  EXPECT_EQ(m.menu_id, 4);
  t.click(kBack);
  EXPECT_EQ(m.menu_goto_id, 3);
  t.frames_until_settled();
  t.click(kBack);
  EXPECT_EQ(m.menu_goto_id, 0);

  // The charm with no menu opens one over the match.
  MenuGame c;
  menu_background(c.game);
  EXPECT_EQ(c.menu().in_game, 1);
  EXPECT_EQ(c.menu().menu_id, 4);
  EXPECT_EQ(c.menu().time, 0);

  // The end of a match reuses the in-game menu, even in the middle of a flip.
  MenuGame e;
  Menu& in_game = e.settled_menu(8, 1);
  e.click(2);
  e.frames(3);
  ASSERT_NE(in_game.menu_goto_id, in_game.menu_id);
  EXPECT_EQ(&open_main_menu(e.game), &in_game);
  EXPECT_EQ(in_game.in_game, 0);
  EXPECT_EQ(in_game.menu_id, 0);
  EXPECT_EQ(in_game.menu_goto_id, 0);
  EXPECT_EQ(in_game.time, 0);
  // It opens afresh with the title, not half squashed.
  EXPECT_EQ(e.frames_until_settled(), 79);
  EXPECT_GT(in_game.zub1_scale, 0.9);
}

TEST(MenuTiming, FallingCardsKeepFalling) {
  MenuGame t;
  Menu& m = create_menu(t.game);
  ASSERT_EQ(m.cards.size(), 55u);
  // One shuffled deck, alternating columns, one queue rising from 900.
  std::set<std::pair<int, int>> faces;
  for (std::size_t i = 0; i < m.cards.size(); ++i) {
    const MenuCard& c = m.cards[i];
    faces.insert({c.card_colour, c.card_value});
    EXPECT_EQ(c.column, int(i % 2));
    EXPECT_GE(c.face_tilt, -10);
    EXPECT_LE(c.face_tilt, 9);
    EXPECT_GE(c.back_tilt, -10);
    EXPECT_LE(c.back_tilt, 9);
    if (i == 0) {
      EXPECT_EQ(c.height, 900);
    } else {
      const double gap = m.cards[i - 1].height - c.height;
      EXPECT_GE(gap, 80);
      EXPECT_LT(gap, 100);
    }
  }
  EXPECT_EQ(faces.size(), 55u);
  // Ten minutes on, both columns still show cards.
  const Metrics mt = metrics(t.game);
  for (int i = 0; i < 36000; ++i) menu_step(t.game);
  int shown[2] = {0, 0};
  for (const MenuCard& c : m.cards)
    if (c.height * mt.S > 0 && c.height * mt.S < mt.H) ++shown[c.column];
  EXPECT_GE(shown[0], 2);
  EXPECT_GE(shown[1], 2);
}

}  // namespace
}  // namespace pesten
