// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's pages and what every target does on each of them.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_toggles.h"

namespace pesten {

// Pages (menu_id). The fixed pages come first; after them the house rules and the settings
// with a menu label fill as many pages as their rows need, and the statistics follow.
inline constexpr int kMainPage = 0;
inline constexpr int kPlayPage = 1;
inline constexpr int kCustomPage = 2;
inline constexpr int kSettingsPage = 3;
inline constexpr int kBackgroundPage = 4;  // backgrounds 0..2; 5 holds 3, 4 and random
inline constexpr int kCardBackPage = 6;    // card backs 0..2; 7 holds 3, 4 and random
inline constexpr int kInGamePage = 8;
inline constexpr int kRulesPage = 9;  // the first page of toggles, after the settings page
inline constexpr int kFixedPageCount = kRulesPage;

// The page that holds a toggle, or -1.
int toggle_page(int toggle);
// The page that holds a setting's toggle, or -1; the computer level's is alone on its page.
int setting_page(Setting s);
int stats_page();        // after the last page of toggles
int stats_reset_page();  // asks before the statistics are reset
int page_count();

enum class MenuAction {
  ignored,  // nothing happens, no sound
  go_to,    // arg: the page
  quick,
  elimination,
  custom,
  more_rounds,   // the custom match's deal count + 1
  more_players,  // the custom match's seat count + 1
  background,    // arg: the design
  random_background,
  card_back,  // arg: the design
  random_card_back,
  name,           // the name dialog
  help,           // the rules screen
  toggle,         // arg: the house rules pages' toggle
  settings_back,  // to the in-game menu or the main menu, whichever this menu is
  end_match,
  close,
  figures,      // arg: which statistics the button shows; pressing it does nothing
  reset_stats,  // after the question: the statistics start again from nothing
  sound,        // sound on or off
  quit,         // the program ends, as closing its window does
};

struct MenuEntry {
  MenuAction action = MenuAction::ignored;
  int arg = 0;
};

// The entry for a selection code (1, 2, 3, back, next) on a page.
MenuEntry menu_entry(int page, int code);

// A page of toggles: each button's toggle, or -1 where the page has none.
using TogglePage = std::array<int, 3>;
// The pages that runs of toggles fill: three to a page, left to right; a page of one holds it
// in the middle, a page of two on either side.
std::vector<TogglePage> toggle_pages(std::span<const ToggleRun> runs);

// Turns the menu into the main menu, its title popping in again.
void become_main_menu(Menu& m);

}  // namespace pesten
