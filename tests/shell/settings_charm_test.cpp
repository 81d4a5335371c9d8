// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "menu/menu.h"
#include "support/store_layers.h"
#include "table/gameplay.h"

namespace pesten {
namespace {

using testing::choose_setting;
using testing::click;
using testing::TestGame;

// init also creates the main menu, which the tests below either keep or destroy first.
struct StoreGame : TestGame {
  StoreGame() : TestGame(800, 480, PlatformKind::store) { init(game); }
};

TEST(SettingsCharm, OffersTheTwoEntriesInOrder) {
  StoreGame t;
  const auto& entries = t.game.layers.settings.entries;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].label, "Change background");
  EXPECT_EQ(entries[0].action, menu_background);
  EXPECT_EQ(entries[1].label, "Customize cards");
  EXPECT_EQ(entries[1].action, menu_deck);
}

// The pane is drawn last, so its title and two entries are the last three texts of the frame. The
// size check before them keeps end() - 3 within the list.
TEST(SettingsCharm, TheKeyOpensAndClosesThePaneOverEverything) {
  StoreGame t;
  t.key(Key::f2);
  t.frame();
  EXPECT_TRUE(t.game.layers.settings.open);
  std::vector<std::string> texts;
  for (const auto& c : t.draw.named("text")) texts.push_back(c.text);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
            (std::vector<std::string>{"Settings", "Change background", "Customize cards"}));
  t.key(Key::escape);
  // run_frame alone leaves the key state as the game would find it, so the check shows that the
  // pane consumed Escape and the menu beneath does not act on it too.
  run_frame(t.game);
  EXPECT_FALSE(t.game.input.key_press(Key::escape)) << "the pane took the key";
  EXPECT_FALSE(t.game.layers.settings.open);
}

TEST(SettingsCharm, APressBesideThePaneClosesItAndGoesNoFurther) {
  StoreGame t;
  t.key(Key::f2);
  t.frame();
  t.press(50, 50);
  run_frame(t.game);
  EXPECT_FALSE(t.game.input.pressed);
  EXPECT_FALSE(t.game.layers.settings.open);
}

// init's menu is destroyed first, so the entry has to create one. That menu must have in_game set
// and both page fields on the entry's page, 4 or 6, with no move from another page left to make.
TEST(SettingsCharm, OverTheTableOpensTheInGameMenuOnItsPage) {
  struct Case {
    const char* entry;
    int page;
  };
  for (const Case c : {Case{"Change background", 4}, Case{"Customize cards", 6}}) {
    StoreGame t;
    t.game.destroy(t.game.menu);
    create_gameplay(t.game);
    choose_setting(t, c.entry);
    ASSERT_TRUE(t.game.menu) << c.entry;
    EXPECT_EQ(t.game.menu->in_game, 1);
    EXPECT_EQ(t.game.menu->menu_id, c.page);
    EXPECT_EQ(t.game.menu->menu_goto_id, c.page);
    EXPECT_FALSE(t.game.layers.settings.open);
  }
}

// With a menu already open the same object is kept and only its page changes. Its in_game stays 0,
// since there is no table beneath it.
TEST(SettingsCharm, OverAMenuSwitchesThatMenuAtOnce) {
  StoreGame t;
  Menu* menu = t.game.menu.get();
  ASSERT_TRUE(menu);
  choose_setting(t, "Change background");
  EXPECT_EQ(t.game.menu.get(), menu);
  EXPECT_EQ(menu->menu_id, 4);
  EXPECT_EQ(menu->menu_goto_id, 4);
  EXPECT_EQ(menu->in_game, 0);
  choose_setting(t, "Customize cards");
  EXPECT_EQ(t.game.menu.get(), menu);
  EXPECT_EQ(menu->menu_id, 6);
}

}  // namespace
}  // namespace pesten
