// SPDX-License-Identifier: GPL-3.0-or-later
// The menus and the rules screen from the keyboard, and the sound switch.
#include <gtest/gtest.h>

#include "help/help.h"
#include "menu/menu_focus.h"
#include "menu/menu_pages.h"
#include "support/menu_game.h"
#include "table/gameplay.h"

namespace pesten {
namespace {

using testing::MenuGame;

void key(MenuGame& t, Key k) {
  t.key(k);
  t.frame();
}

struct EscapeCase {
  int page;
  int in_game;
  int goes_to;  // -1: the menu closes
};

TEST(MenuKeyboard, EscapeGoesBackOnEveryPage) {
  const EscapeCase cases[] = {
      {kMainPage, 0, kMainPage},
      {kPlayPage, 0, kMainPage},
      {kCustomPage, 0, kPlayPage},
      {kSettingsPage, 0, kMainPage},
      {kSettingsPage, 1, kInGamePage},
      {kBackgroundPage, 0, kSettingsPage},
      {5, 0, kBackgroundPage},
      {kCardBackPage, 0, kSettingsPage},
      {7, 0, kCardBackPage},
      {kInGamePage, 1, -1},
      {kRulesPage, 0, kSettingsPage},
      {10, 0, kRulesPage},
      {setting_page(Setting::ai_level), 0, 10},
  };
  for (const EscapeCase& c : cases) {
    MenuGame t;
    t.settled_menu(c.page, c.in_game);
    key(t, Key::escape);
    const std::string where = "page " + std::to_string(c.page);
    if (c.goes_to == -1) {
      EXPECT_FALSE(t.game.menu) << where;
    } else {
      ASSERT_TRUE(t.game.menu) << where;
      EXPECT_EQ(t.game.menu->menu_goto_id, c.goes_to) << where;
    }
    // Back is a selection like any other, with its sound; the main page has none.
    EXPECT_EQ(t.clicks(), c.page == kMainPage ? 0 : 1) << where;
  }
}

TEST(MenuKeyboard, ArrowsWalkThePageAndEnterSelectsAsAReleaseDoes) {
  MenuGame t;
  t.settled_menu(kMainPage);
  t.game.input.pointer_x = t.game.input.pointer_y = 1;
  key(t, Key::right);  // shows the focus on the first button
  EXPECT_TRUE(menu_target_lit(t.game, 1));
  EXPECT_EQ(t.clicks(), 0);
  key(t, Key::right);
  EXPECT_TRUE(menu_target_lit(t.game, 2));
  EXPECT_FALSE(menu_target_lit(t.game, 1));
  key(t, Key::left);
  key(t, Key::left);  // the main page has no back arrow: the focus stays on the first button
  EXPECT_TRUE(menu_target_lit(t.game, 1));
  key(t, Key::down);
  key(t, Key::enter);
  EXPECT_EQ(t.game.menu->menu_goto_id, kSettingsPage);
  EXPECT_EQ(t.clicks(), 1);

  // A moved pointer hides the focus; the pointer's target is lit again.
  const MenuPoint c = t.centre(3);
  t.game.input.pointer_x = c.x;
  t.game.input.pointer_y = c.y;
  t.frame();
  EXPECT_FALSE(t.game.key_focus.shown);
  EXPECT_TRUE(menu_target_lit(t.game, 3));
  EXPECT_FALSE(menu_target_lit(t.game, 2));
}

// A page entered by keys has its focus on its first button, not where the last page had it.
TEST(MenuKeyboard, EnteringAPageFocusesItsFirstButton) {
  MenuGame t;
  t.settled_menu(kMainPage);
  t.game.input.pointer_x = t.game.input.pointer_y = 1;
  key(t, Key::right);  // shows the focus
  key(t, Key::right);
  key(t, Key::enter);  // the settings, from the main page's second button
  EXPECT_GE(t.frames_until_settled(), 0);
  EXPECT_EQ(t.game.menu->menu_id, kSettingsPage);
  EXPECT_TRUE(menu_target_lit(t.game, 1));
  EXPECT_FALSE(menu_target_lit(t.game, 2));
}

// The statistics' two panels of figures take no selection: the arrows walk past them, from
// the way back to the reset, and the page's focus starts on the reset.
TEST(MenuKeyboard, TheFocusPassesTheStatisticsPanelsBy) {
  MenuGame t;
  t.settled_menu(stats_page());
  t.game.input.pointer_x = t.game.input.pointer_y = 1;
  key(t, Key::right);  // shows the focus
  EXPECT_TRUE(menu_target_lit(t.game, 3));
  for (const Key k : {Key::left, Key::right, Key::right, Key::left, Key::left, Key::left}) {
    key(t, k);
    EXPECT_FALSE(menu_target_lit(t.game, 1));
    EXPECT_FALSE(menu_target_lit(t.game, 2));
    EXPECT_TRUE(menu_target_lit(t.game, 3) || menu_target_lit(t.game, kBack));
  }
  EXPECT_TRUE(menu_target_lit(t.game, kBack));
}

TEST(MenuKeyboard, KeysWaitForThePageAndKeepOffTheTable) {
  MenuGame t;
  Menu& m = t.settled_menu(kPlayPage);
  m.menu_fade_in_perc = 50;  // still opening
  t.game.key_focus.shown = true;
  t.game.key_focus.pointer_x = t.game.input.pointer_x;
  t.game.key_focus.pointer_y = t.game.input.pointer_y;
  key(t, Key::enter);
  EXPECT_FALSE(t.game.gamecontrol) << "a page that is not settled takes no selection";
  EXPECT_EQ(t.clicks(), 0);
}

TEST(MenuKeyboard, TheSoundSwitchIsOnTheSettingsPageOnly) {
  MenuGame t;
  t.settled_menu(kSettingsPage);
  const Rect box = menu_sound_box(t.game);
  t.release((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
  t.frame();
  EXPECT_EQ(t.window().audio_muted, 1);
  EXPECT_EQ(t.audio.volume(), 0);
  EXPECT_EQ(t.game.menu->menu_goto_id, kSettingsPage);
  EXPECT_NE(t.read_ini().find("sound=0"), std::string::npos) << t.read_ini();

  // Reached by the arrows too: it stands first on the page.
  t.game.input.pointer_x = t.game.input.pointer_y = -5;
  for (Key k : {Key::left, Key::left, Key::left, Key::enter}) key(t, k);
  EXPECT_EQ(t.window().audio_muted, 0);
  EXPECT_EQ(t.audio.volume(), 1);
  EXPECT_NE(t.read_ini().find("sound=1"), std::string::npos) << t.read_ini();

  for (int page = 0; page < page_count(); ++page)
    if (page != kSettingsPage) {
      EXPECT_EQ(menu_entry(page, kSound).action, MenuAction::ignored) << "page " << page;
    }
}

// Quitting is the program's on the desktop alone: a press on the main page's Quit, or the
// arrows' walk to it and Enter, ends the run; Escape still does nothing there.
TEST(MenuKeyboard, QuitIsOnTheDesktopsMainPageByPointerAndKeys) {
  {
    MenuGame t;
    t.settled_menu(kMainPage);
    const Rect box = menu_quit_box(t.game);
    EXPECT_GT(box.x1, t.centre(3).x);  // clear of the buttons, in the top-right corner
    t.release((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
    t.frame();
    EXPECT_TRUE(t.runtime.quit_asked());
  }
  {
    MenuGame t;
    t.settled_menu(kMainPage);
    t.game.input.pointer_x = t.game.input.pointer_y = -5;
    key(t, Key::escape);
    EXPECT_FALSE(t.runtime.quit_asked());
    for (Key k : {Key::right, Key::right, Key::right, Key::right}) key(t, k);
    EXPECT_TRUE(menu_target_lit(t.game, kQuit));
    EXPECT_FALSE(t.runtime.quit_asked());
    key(t, Key::enter);
    EXPECT_TRUE(t.runtime.quit_asked());
  }
  for (PlatformKind kind :
       {PlatformKind::android, PlatformKind::phone, PlatformKind::store, PlatformKind::web}) {
    MenuGame t(800, 480, kind);
    t.settled_menu(kMainPage);
    EXPECT_FALSE(menu_offers(t.game, kQuit));
    const Rect box = menu_quit_box(t.game);
    t.release((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
    t.frame();
    EXPECT_FALSE(t.runtime.quit_asked());
  }
  for (int page = 0; page < page_count(); ++page)
    if (page != kMainPage) {
      EXPECT_EQ(menu_entry(page, kQuit).action, MenuAction::ignored) << "page " << page;
    }
}

TEST(HelpKeyboard, LeftAndRightTurnThePagesAndEscapeCloses) {
  for (bool over_menu : {false, true}) {
    MenuGame t;
    if (over_menu) t.settled_menu(kMainPage);
    create_help(t.game);
    t.frames(40);  // past the fade-in
    key(t, Key::left);
    EXPECT_EQ(t.game.help->page, 1) << "no page before the first";
    key(t, Key::right);
    key(t, Key::right);
    key(t, Key::left);
    EXPECT_EQ(t.game.help->page, 2);
    key(t, Key::escape);
    EXPECT_FALSE(t.game.help);
    if (over_menu) {
      ASSERT_TRUE(t.game.menu);
      EXPECT_EQ(t.game.menu->menu_goto_id, kMainPage) << "the Escape closed the rules only";
    }
  }
}

}  // namespace
}  // namespace pesten
