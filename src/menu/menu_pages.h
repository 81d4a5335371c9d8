// The menu's fifteen pages and what every target does on each of them.
#pragma once

#include "menu/menu.h"

namespace pesten {

// Pages (menu_id).
inline constexpr int kMainPage = 0;
inline constexpr int kPlayPage = 1;
inline constexpr int kCustomPage = 2;
inline constexpr int kSettingsPage = 3;
inline constexpr int kBackgroundPage = 4;  // backgrounds 0..2; 5 holds 3, 4 and random
inline constexpr int kCardBackPage = 6;    // card backs 0..2; 7 holds 3, 4 and random
inline constexpr int kInGamePage = 8;
inline constexpr int kRulesPage = 9;  // house rules 0..2; 10 holds 3..5, 11 the computer level
inline constexpr int kLevelPage = 11;
inline constexpr int kOptionsPage = 12;  // after the computer level: hints, four colours, the pace
inline constexpr int kStatsPage = 13;    // after the options: the statistics
inline constexpr int kStatsResetPage = 14;  // asks before the statistics are reset
inline constexpr int kPageCount = 15;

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
};

struct MenuEntry {
  MenuAction action = MenuAction::ignored;
  int arg = 0;
};

// The entry for a selection code (1, 2, 3, back, next) on a page.
MenuEntry menu_entry(int page, int code);

// Turns the menu into the main menu, its title popping in again.
void become_main_menu(Menu& m);

}  // namespace pesten
