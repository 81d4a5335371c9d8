// SPDX-License-Identifier: GPL-3.0-or-later
// The pages after the settings page, built from the rule table and the settings table.
#include "menu/menu_pages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "menu/menu_layout.h"
#include "menu/menu_toggles.h"
#include "support/menu_game.h"
#include "values/house_rules.h"
#include "window/settings.h"

namespace pesten {
namespace {

using testing::MenuGame;

// The button's label: its words but the last line, the value.
std::string label_of(const std::string& words) {
  return words.substr(0, words.rfind('#'));
}

TEST(MenuPages, EveryToggleOnceOnThePagesTheNextArrowsReach) {
  // The next arrows from the settings page lead through the toggles to the statistics, and
  // each page's back arrow leads back.
  std::vector<int> on_path(static_cast<std::size_t>(menu_toggle_count()), 0);
  int page = kSettingsPage;
  while (page != stats_page()) {
    const MenuEntry next = menu_entry(page, kNext);
    ASSERT_EQ(next.action, MenuAction::go_to) << "page " << page;
    ASSERT_GT(next.arg, page);  // onwards, so the walk ends
    const MenuEntry back = menu_entry(next.arg, kBack);
    EXPECT_EQ(back.action, MenuAction::go_to) << "page " << next.arg;
    EXPECT_EQ(back.arg, page) << "page " << next.arg;
    page = next.arg;
    ASSERT_LT(page, page_count());
    for (int code : {1, 2, 3})
      if (const MenuEntry e = menu_entry(page, code); e.action == MenuAction::toggle) {
        ASSERT_GE(e.arg, 0);
        ASSERT_LT(e.arg, menu_toggle_count());
        ++on_path[static_cast<std::size_t>(e.arg)];
        EXPECT_EQ(toggle_page(e.arg), page);
      }
  }
  for (int t = 0; t < menu_toggle_count(); ++t)
    EXPECT_EQ(on_path[static_cast<std::size_t>(t)], 1) << "toggle " << t;
  // No page off that path holds a toggle.
  int everywhere = 0;
  for (int p = 0; p < page_count(); ++p)
    for (int code : {1, 2, 3}) everywhere += menu_entry(p, code).action == MenuAction::toggle;
  EXPECT_EQ(everywhere, menu_toggle_count());

  // The toggles are the rows: each rule and each labelled setting once.
  std::map<std::string, int> rows;
  for (const RuleKey& k : rule_keys()) ++rows[k.label];
  for (const MenuSetting& s : menu_settings()) ++rows[s.menu.label];
  std::map<std::string, int> buttons;
  MenuGame t;
  for (int toggle = 0; toggle < menu_toggle_count(); ++toggle)
    ++buttons[label_of(menu_toggle_words(t.window(), toggle))];
  EXPECT_EQ(buttons, rows);
  // The sound has its switch on the settings page, not a toggle.
  EXPECT_EQ(menu_toggle_of(Setting::sound), -1);
  EXPECT_EQ(setting_page(Setting::sound), -1);
}

TEST(MenuPages, RunsFillPagesInThreesAndAPageOfOneInTheMiddle) {
  struct Case {
    const char* what;
    std::vector<ToggleRun> runs;
    std::vector<TogglePage> pages;
  };
  const Case cases[] = {
      {"today's six rules, the level alone, three options",
       {{0, 6}, {6, 1}, {7, 3}},
       {{0, 1, 2}, {3, 4, 5}, {-1, 6, -1}, {7, 8, 9}}},
      // A seventh rule gets a page of its own; the level and the options keep theirs.
      {"a seventh rule",
       {{0, 7}, {7, 1}, {8, 3}},
       {{0, 1, 2}, {3, 4, 5}, {-1, 6, -1}, {-1, 7, -1}, {8, 9, 10}}},
      {"an eighth rule",
       {{0, 8}, {8, 1}, {9, 3}},
       {{0, 1, 2}, {3, 4, 5}, {6, -1, 7}, {-1, 8, -1}, {9, 10, 11}}},
      {"a fourth option",
       {{0, 6}, {6, 1}, {7, 4}},
       {{0, 1, 2}, {3, 4, 5}, {-1, 6, -1}, {7, 8, 9}, {-1, 10, -1}}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(toggle_pages(c.runs), c.pages) << c.what;
}

TEST(MenuPages, LevelAndRuleTogglesStepTheirValuesAndSave) {
  struct Case {
    int toggle;
    const char* key;
    std::vector<std::string> words;  // the button's last line after each press
  };
  int stacking = -1;  // the rule with three values
  for (int r = 0; r < static_cast<int>(rule_keys().size()); ++r)
    if (std::string(rule_keys()[r].key) == "rule_stacking") stacking = r;
  ASSERT_GE(stacking, 0);
  const Case cases[] = {
      {menu_toggle_of(Setting::ai_level), "ai_level", {"NORMAL", "HARD", "EASY"}},
      {stacking, "rule_stacking", {"SAME", "NONE", "ANY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    MenuGame t;
    t.settled_menu(toggle_page(c.toggle));
    int code = 0;
    for (int k : {1, 2, 3})
      if (const MenuEntry e = menu_entry(toggle_page(c.toggle), k);
          e.action == MenuAction::toggle && e.arg == c.toggle)
        code = k;
    for (std::size_t i = 0; i < c.words.size(); ++i) {
      t.click(code);
      const std::string words = menu_toggle_words(t.window(), c.toggle);
      EXPECT_EQ(words.substr(words.rfind('#') + 1), c.words[i]);
      const int value = static_cast<int>((i + 1) % c.words.size());
      EXPECT_NE(t.read_ini().find(std::string(c.key) + "=" + std::to_string(value)),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace pesten
