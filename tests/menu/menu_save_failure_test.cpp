// SPDX-License-Identifier: GPL-3.0-or-later
// A save that fails in the menus: the player is told on the page, and the page shows what
// game.ini still holds, which is also what the next start reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "match/stats.h"
#include "menu/menu_pages.h"
#include "menu/menu_toggles.h"
#include "support/menu_game.h"
#include "table/gameplay.h"
#include "values/house_rules.h"

namespace pesten {
namespace {

using testing::MenuGame;

const std::string kCannot = "Cannot save the game: Is a directory";

// What game.ini holds before the failing saves: every value differs from its default.
std::string first_file() {
  return "[settings]\nname=\"Ann\"\nai_level=1\nhints=1\n" + std::string(rule_keys()[0].key) +
         "=1\n[stats]\ndeals_played=5\ndeals_won=3\nstreak=1\nbest_streak=2\nbest_points=4\n"
         "total_points=30\nquick_played=2\nquick_won=1\n";
}

struct MenuSaveFailure : ::testing::Test {
  MenuGame t;
  std::string saved;

  void SetUp() override {
    t.write_ini(first_file());
    create_window(t.game);
    t.window().background_switch.reset();
    t.window().current_deck_switch.reset();
    saved = t.read_ini();
    // A folder where the temporary file goes makes every write fail.
    std::filesystem::create_directory(t.game.ini.path() + ".tmp");
  }
  void disk_mended() { std::filesystem::remove(t.game.ini.path() + ".tmp"); }

  // Every text the menu draws now.
  std::vector<std::string> drawn() {
    t.draw.calls.clear();
    menu_draw(t.game);
    std::vector<std::string> texts;
    for (const DrawCall& c : t.draw.calls)
      if (!c.text.empty()) texts.push_back(c.text);
    return texts;
  }
  bool shows(const std::string& text) {
    for (const std::string& s : drawn())
      if (s.find(text) != std::string::npos) return true;
    return false;
  }
  // The window a new start reads from the file.
  Window restarted() {
    MenuGame fresh;
    fresh.write_ini(t.read_ini());
    create_window(fresh.game);
    return fresh.window();
  }
};

std::string toggle_value(const Window& w, int page, int code) {
  const std::string words = menu_toggle_words(w, menu_entry(page, code).arg);
  return words.substr(words.rfind('#') + 1);
}

// The button of a toggle on its page.
int code_of(int page, int toggle) {
  for (int code = 1; code <= 3; ++code)
    if (menu_entry(page, code).arg == toggle) return code;
  return 0;
}

TEST_F(MenuSaveFailure, AToggleKeepsTheFilesValueAndSaysSo) {
  struct Case {
    const char* what;
    int page, code;
    const char* file_value;  // the button's value as game.ini holds it
  };
  const Case cases[] = {
      {"house rule", toggle_page(0), code_of(toggle_page(0), 0), rule_keys()[0].value_names[1]},
      {"hints", setting_page(Setting::hints), 1, "ON"},
      {"computer level", setting_page(Setting::ai_level), 2, "NORMAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(menu_entry(c.page, c.code).action, MenuAction::toggle);
    t.settled_menu(c.page);
    t.click(c.code);
    EXPECT_EQ(toggle_value(t.window(), c.page, c.code), c.file_value);
    EXPECT_TRUE(shows(kCannot));
    EXPECT_TRUE(shows(std::string("#") + c.file_value));
    EXPECT_EQ(t.read_ini(), saved);
    EXPECT_EQ(toggle_value(restarted(), c.page, c.code), c.file_value);
  }
}

TEST_F(MenuSaveFailure, EveryFailedPressIsToldAndAMendedDiskSavesAgain) {
  const int page = setting_page(Setting::hints);
  t.settled_menu(page);
  t.click(1);
  t.frames(100);  // the notice has gone
  EXPECT_FALSE(shows(kCannot));
  t.click(1);
  EXPECT_TRUE(shows(kCannot));  // the button did not change: the player is told again
  EXPECT_EQ(t.window().hints, 1);

  disk_mended();
  t.frames(100);
  t.click(1);
  EXPECT_TRUE(shows("Game saved"));
  EXPECT_EQ(t.window().hints, 0);
  EXPECT_EQ(restarted().hints, 0);
}

TEST_F(MenuSaveFailure, OverTheTableTheMenuSaysIt) {
  Gameplay& table = create_gameplay(t.game);
  table.message_text = "";
  const int page = setting_page(Setting::hints);
  t.settled_menu(page, 1);
  t.click(1);
  EXPECT_TRUE(shows(kCannot));  // on the menu, not under its veil on the table
  EXPECT_EQ(table.message_text, "");
  EXPECT_EQ(t.window().hints, 1);
}

TEST_F(MenuSaveFailure, TheNameKeepsTheSavedOne) {
  t.settled_menu(kSettingsPage);
  t.click(3);
  ASSERT_TRUE(t.dialog.is_open());
  t.dialog.answer(true, "Bob");
  t.frame();
  EXPECT_EQ(t.window().player_name, "Ann");
  EXPECT_TRUE(shows(kCannot));
  EXPECT_TRUE(shows("Ann"));
  EXPECT_EQ(restarted().player_name, "Ann");
}

TEST_F(MenuSaveFailure, TheStatisticsPageShowsTheFiguresTheFileKeeps) {
  const Stats kept = stats(t.game);
  ASSERT_EQ(kept.deals_played, 5);
  t.settled_menu(stats_reset_page());
  t.click(1);  // yes, reset
  EXPECT_EQ(stats(t.game), kept);
  EXPECT_EQ(restarted().stats, kept);
  EXPECT_EQ(t.read_ini(), saved);
  ASSERT_GE(t.frames_until_settled(), 0);
  EXPECT_EQ(t.menu().menu_id, stats_page());
  EXPECT_TRUE(shows(kCannot));
  EXPECT_TRUE(shows("DEALS WON#3 OF 5"));
  EXPECT_TRUE(shows("QUICK 1 OF 2"));
}

}  // namespace
}  // namespace pesten
