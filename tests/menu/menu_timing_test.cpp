#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/menu_game.h"

namespace pesten {
namespace {

using testing::MenuGame;

// The first frame in which a release over "play" is taken, for a menu that `open` makes.
template <class Open>
int first_selectable_frame(PlatformKind kind, Open open) {
  for (int frame = 1; frame < 200; ++frame) {
    MenuGame t(800, 480, kind);
    open(t);
    t.frames(frame - 1);
    t.click(2);
    if (t.menu().menu_goto_id != t.menu().menu_id) return frame;
    EXPECT_EQ(t.clicks(), 0) << "a dropped release sounded";
  }
  return -1;
}

TEST(MenuTiming, OpeningWaitsForTheDecoration) {
  const auto fresh = [](MenuGame& t) { create_menu(t.game); };
  const auto in_game = [](MenuGame& t) { open_in_game_menu(t.game); };
  // At 60 frames a second the page is open in the step in which time reaches 79.
  EXPECT_EQ(first_selectable_frame(PlatformKind::desktop, fresh), 80);
  // At 30 it is open at 78, reached in the 39th frame.
  EXPECT_EQ(first_selectable_frame(PlatformKind::phone, fresh), 40);
  // The in-game menu opens over its first 10 frames.
  EXPECT_EQ(first_selectable_frame(PlatformKind::desktop, in_game), 11);
  // A menu the settings charm opens over the table waits like a fresh one.
  EXPECT_EQ(first_selectable_frame(PlatformKind::desktop, [](MenuGame& t) { menu_deck(t.game); }),
            80);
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
