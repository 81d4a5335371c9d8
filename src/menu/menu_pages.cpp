#include "menu/menu_pages.h"

#include "menu/menu_layout.h"

namespace pesten {
namespace {

using A = MenuAction;

// Columns: button 1, button 2, button 3, back, next.
constexpr MenuEntry kEntries[kPageCount][5] = {
    // 0 main menu
    {{A::go_to, kPlayPage}, {A::go_to, kSettingsPage}, {A::help}, {}, {}},
    // 1 the kind of match
    {{A::quick}, {A::elimination}, {A::go_to, kCustomPage}, {A::go_to, kMainPage}, {}},
    // 2 custom match
    {{A::more_rounds}, {A::more_players}, {A::custom}, {A::go_to, kPlayPage}, {}},
    // 3 settings
    {{A::go_to, kBackgroundPage},
     {A::go_to, kCardBackPage},
     {A::name},
     {A::settings_back},
     {A::go_to, kRulesPage}},
    // 4 backgrounds 0, 1, 2
    {{A::background, 0},
     {A::background, 1},
     {A::background, 2},
     {A::go_to, kSettingsPage},
     {A::go_to, 5}},
    // 5 backgrounds 3, 4, random
    {{A::background, 3}, {A::background, 4}, {A::random_background}, {A::go_to, 4}, {}},
    // 6 card backs 0, 1, 2
    {{A::card_back, 0},
     {A::card_back, 1},
     {A::card_back, 2},
     {A::go_to, kSettingsPage},
     {A::go_to, 7}},
    // 7 card backs 3, 4, random
    {{A::card_back, 3}, {A::card_back, 4}, {A::random_card_back}, {A::go_to, 6}, {}},
    // 8 in-game menu
    {{A::end_match}, {A::go_to, kSettingsPage}, {A::help}, {A::close}, {}},
    // 9 house rules 0, 1, 2
    {{A::toggle, 0}, {A::toggle, 1}, {A::toggle, 2}, {A::go_to, kSettingsPage}, {A::go_to, 10}},
    // 10 house rules 3, 4, 5
    {{A::toggle, 3}, {A::toggle, 4}, {A::toggle, 5}, {A::go_to, kRulesPage}, {A::go_to, 11}},
    // 11 the computer level, alone in the middle
    {{}, {A::toggle, 6}, {}, {A::go_to, 10}, {A::go_to, kOptionsPage}},
    // 12 options: hints, four colours, the pace
    {{A::toggle, 7},
     {A::toggle, 8},
     {A::toggle, 9},
     {A::go_to, kLevelPage},
     {A::go_to, kStatsPage}},
    // 13 statistics: deals, matches, the reset
    {{A::figures, 0}, {A::figures, 1}, {A::go_to, kStatsResetPage}, {A::go_to, kOptionsPage}, {}},
    // 14 reset them? yes, the question, no
    {{A::reset_stats}, {A::figures, 2}, {A::go_to, kStatsPage}, {A::go_to, kStatsPage}, {}},
};

}  // namespace

MenuEntry menu_entry(int page, int code) {
  if (page < 0 || page >= kPageCount) return {};
  if (code == kSound) return page == kSettingsPage ? MenuEntry{A::sound} : MenuEntry{};
  const int column = code == kBack ? 3 : code == kNext ? 4 : code - 1;
  if (column < 0 || column > 4) return {};
  return kEntries[page][column];
}

}  // namespace pesten
