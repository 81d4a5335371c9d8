// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's guidance: toggles that look off or on, the line about the focused toggle, and the
// in-game menu's title and named way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/draw.h"
#include "menu/menu_about.h"
#include "menu/menu_pages.h"
#include "menu/menu_timing.h"
#include "menu/menu_toggles.h"
#include "support/dutch.h"
#include "support/menu_game.h"
#include "values/house_rules.h"

namespace pesten {
namespace {

using testing::MenuGame;

std::vector<DrawCall> sprites_of(const RecordingDraw& d, SpriteId s) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : d.named("sprite"))
    if (c.args[0] == double(s)) out.push_back(c);
  return out;
}

void drawn_menu(MenuGame& t) {
  t.draw.calls.clear();
  menu_draw(t.game);
}

// What a toggle's button shows: its face's tint, and its lamps, lit and hollow.
struct ToggleLook {
  double tint = 0;  // the face's red, as its green and blue
  int lit = 0, hollow = 0;
  double lit_x = 0;  // where the lit lamp stands
  bool operator==(const ToggleLook&) const = default;
};

ToggleLook toggle_look(MenuGame& t, int code) {
  drawn_menu(t);
  const MenuPoint c = t.centre(code);
  const double half = 64 * metrics(t.game).S;
  ToggleLook look;
  for (const DrawCall& f : sprites_of(t.draw, SpriteId::button))
    if (f.transform[4] == c.x && f.transform[5] == c.y) look.tint = f.args[7];
  for (const DrawCall& l : t.draw.named("circle")) {
    if (l.args[3] != 0 || std::abs(l.transform[4] + l.args[0] - c.x) > half) continue;
    if (l.colour == menu_timing::kLampOn) {
      ++look.lit;
      look.lit_x = l.args[0];
    } else {
      ++look.hollow;
    }
  }
  return look;
}

TEST(MenuGuide, TogglesLookOffAndOnApart) {
  // Off is a house rule at the game's own rule or a setting's "OFF": a dimmer face than an
  // unlit one that is on, and no lamp lit; any other value lights a lamp of its own.
  MenuGame t;
  for (int toggle = 0; toggle < menu_toggle_count(); ++toggle) {
    const int page = toggle_page(toggle);
    int code = 1;
    while (menu_entry(page, code).arg != toggle) ++code;
    t.settled_menu(page);
    const bool rule = toggle < int(rule_keys().size());
    const std::string first = menu_toggle_words(t.window(), toggle);
    std::vector<ToggleLook> looks;
    for (int v = 0; v == 0 || menu_toggle_words(t.window(), toggle) != first; ++v) {
      const std::string words = menu_toggle_words(t.window(), toggle);
      const bool off = (rule && v == 0) || words.ends_with("#OFF");
      const ToggleLook look = toggle_look(t, code);
      if (off) {
        EXPECT_EQ(look.lit, 0) << words;
        EXPECT_LT(look.tint, 192) << words;
      } else {
        EXPECT_EQ(look.lit, 1) << words;
        EXPECT_GE(look.tint, 192) << words;
      }
      EXPECT_GE(look.lit + look.hollow, 1) << words;
      for (const ToggleLook& other : looks) EXPECT_FALSE(other == look) << words;
      looks.push_back(look);
      menu_toggle_next(t.game, toggle);
    }
    EXPECT_GE(looks.size(), 2u) << first;
  }
}

// The page's line speaks of the toggle under the pointer, else of the one last pressed, else
// of the keyboard's focus; a page without toggles has none.
TEST(MenuGuide, TheLineNamesWhatTheFocusedToggleDoes) {
  MenuGame t;
  t.settled_menu(kRulesPage);
  const auto line = [&] {
    drawn_menu(t);
    for (const DrawCall& c : t.draw.named("text")) {
      std::string words = c.text;
      std::replace(words.begin(), words.end(), '#', ' ');
      for (int code : {1, 2, 3})
        if (words == menu_toggle_about(menu_entry(kRulesPage, code).arg)) return code;
    }
    return 0;
  };
  const auto point_at = [&](double x, double y) {
    t.game.input.pointer_x = x;
    t.game.input.pointer_y = y;
  };
  point_at(5, 5);
  EXPECT_EQ(line(), 1);  // the first, where the focus starts
  point_at(t.centre(3).x, t.centre(3).y);
  EXPECT_EQ(line(), 3);
  t.click(2);
  point_at(5, 5);
  EXPECT_EQ(line(), 2);  // pressed last, as a finger leaves no pointer behind
  t.game.key_focus.shown = true;
  t.menu().focus_code = 3;
  EXPECT_EQ(line(), 3);

  for (int page : {kMainPage, kSettingsPage, kInGamePage, stats_page()}) {
    t.settled_menu(page, page == kInGamePage);
    drawn_menu(t);
    for (const DrawCall& c : t.draw.named("text")) {
      std::string words = c.text;
      std::replace(words.begin(), words.end(), '#', ' ');
      for (int toggle = 0; toggle < menu_toggle_count(); ++toggle)
        EXPECT_NE(words, menu_toggle_about(toggle)) << page;
    }
  }
}

// A rule or setting added to its table comes with its line, and the line with its Dutch.
TEST(MenuGuide, EveryToggleSaysWhatItDoesInBothLanguages) {
  std::vector<std::string> english;
  for (int toggle = 0; toggle < menu_toggle_count(); ++toggle) {
    english.push_back(menu_toggle_about(toggle));
    EXPECT_FALSE(english.back().empty()) << menu_toggle_words(MenuGame().window(), toggle);
  }
  testing::InDutch dutch;
  for (int toggle = 0; toggle < menu_toggle_count(); ++toggle)
    EXPECT_NE(menu_toggle_about(toggle), english[std::size_t(toggle)])
        << english[std::size_t(toggle)];
}

TEST(MenuGuide, LongLinesWrapAtTheirSpaces) {
  RecordingDraw d;  // ten pixels a character
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{"a bb ccc", 100, {"a bb ccc"}}, Case{"a bb ccc", 40, {"a bb", "ccc"}},
                        Case{"a bb ccc", 30, {"a", "bb", "ccc"}},
                        Case{"wide  words", 20, {"wide", "words"}}, Case{"", 50, {}}})
    EXPECT_EQ(wrap_words(d, c.text, 1, c.width), c.lines) << c.text << " in " << c.width;
}

// The in-game menu says what it is over the table and names its way back; the main menu
// has its title word instead.
TEST(MenuGuide, InGameMenuHasATitleAndANamedWayBack) {
  MenuGame t;
  t.settled_menu(kInGamePage, 1);
  drawn_menu(t);
  const Metrics m = metrics(t.game);
  const MenuPoint back = t.centre(kBack);
  bool title = false, label = false;
  for (const DrawCall& c : t.draw.named("text")) {
    if (c.colour != kYellow) continue;
    if (c.text == "GAME PAUSED") {
      title = true;
      EXPECT_DOUBLE_EQ(c.transform[4], 400);
      EXPECT_LT(c.transform[5] + t.draw.string_height(c.text) * c.args[3] / 2,
                t.centre(1).y - 64 * m.S);  // above the buttons
    }
    if (c.text == "BACK TO#THE TABLE") {
      label = true;
      EXPECT_DOUBLE_EQ(c.transform[4], back.x);  // under its arrow
      EXPECT_GT(c.transform[5], back.y);
      EXPECT_GE(t.draw.string_height("") * c.args[3], kLegibleLine);
    }
  }
  EXPECT_TRUE(title);
  EXPECT_TRUE(label);

  t.settled_menu(kMainPage);
  drawn_menu(t);
  for (const DrawCall& c : t.draw.named("text"))
    EXPECT_TRUE(c.text != "GAME PAUSED" && c.text != "BACK TO#THE TABLE") << c.text;
}

}  // namespace
}  // namespace pesten
