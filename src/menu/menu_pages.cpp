// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_pages.h"

#include <algorithm>

#include "menu/menu_layout.h"

namespace pesten {
namespace {

using A = MenuAction;

// Columns: button 1, button 2, button 3, back, next.
using PageEntries = std::array<MenuEntry, 5>;

// Indexed by page number, so the rows must keep the order of the page constants in the header.
// Pages 5 and 7 have no constant and are reached by number. An empty {} is an ignored entry.
constexpr PageEntries kFixedPages[kFixedPageCount] = {
    // 0 main menu
    {{{A::go_to, kPlayPage}, {A::go_to, kSettingsPage}, {A::help}, {}, {}}},
    // 1 the kind of match
    {{{A::quick}, {A::elimination}, {A::go_to, kCustomPage}, {A::go_to, kMainPage}, {}}},
    // 2 custom match
    {{{A::more_rounds}, {A::more_players}, {A::custom}, {A::go_to, kPlayPage}, {}}},
    // 3 settings
    {{{A::go_to, kBackgroundPage},
      {A::go_to, kCardBackPage},
      {A::name},
      {A::settings_back},
      {A::go_to, kRulesPage}}},
    // 4 backgrounds 0, 1, 2
    {{{A::background, 0},
      {A::background, 1},
      {A::background, 2},
      {A::go_to, kSettingsPage},
      {A::go_to, 5}}},
    // 5 backgrounds 3, 4, random
    {{{A::background, 3}, {A::background, 4}, {A::random_background}, {A::go_to, 4}, {}}},
    // 6 card backs 0, 1, 2
    {{{A::card_back, 0},
      {A::card_back, 1},
      {A::card_back, 2},
      {A::go_to, kSettingsPage},
      {A::go_to, 7}}},
    // 7 card backs 3, 4, random
    {{{A::card_back, 3}, {A::card_back, 4}, {A::random_card_back}, {A::go_to, 6}, {}}},
    // 8 in-game menu
    {{{A::end_match}, {A::go_to, kSettingsPage}, {A::help}, {A::close}, {}}},
};

// The pages of toggles of the rule and settings tables, laid out once.
const std::vector<TogglePage>& table_pages() {
  // Built at the first call and kept, so page numbers and references into the table hold for the
  // rest of the run.
  static const std::vector<TogglePage> pages = toggle_pages(menu_toggle_runs());
  return pages;
}

int toggle_page_count() {
  return static_cast<int>(table_pages().size());
}

// The page must lie within 0 to page_count() - 1, which menu_entry checks first: whatever is
// neither fixed, toggles nor stats_page() comes out as the reset question.
PageEntries entries_of(int page) {
  if (page < kFixedPageCount) return kFixedPages[page];
  const int toggles_end = kRulesPage + toggle_page_count();
  if (page < toggles_end) {
    PageEntries e;
    const TogglePage& p = table_pages()[static_cast<std::size_t>(page - kRulesPage)];
    // A place holding -1 keeps its default entry, so a press there is ignored.
    for (std::size_t i = 0; i < p.size(); ++i)
      if (p[i] >= 0) e[i] = {A::toggle, p[i]};
    // Back from the first page of toggles leads to the settings, from a later one to the page
    // before it.
    e[3] = {A::go_to, page == kRulesPage ? kSettingsPage : page - 1};
    // After the last page of toggles this is stats_page(), which takes the next number.
    e[4] = {A::go_to, page + 1};
    return e;
  }
  // The statistics: deals, matches, the reset.
  if (page == stats_page())
    return {{{A::figures, 0},
             {A::figures, 1},
             {A::go_to, stats_reset_page()},
             {A::go_to, toggles_end - 1},
             {}}};
  // Reset them? yes, the question, no.
  return {
      {{A::reset_stats}, {A::figures, 2}, {A::go_to, stats_page()}, {A::go_to, stats_page()}, {}}};
}

}  // namespace

// Runs never share a page: {0, 4} and {4, 1} give {0, 1, 2}, {-1, 3, -1} and {-1, 4, -1}. A run
// with a count of 0 adds no page.
std::vector<TogglePage> toggle_pages(std::span<const ToggleRun> runs) {
  std::vector<TogglePage> pages;
  for (const ToggleRun& run : runs) {
    for (int first = 0; first < run.count; first += 3) {
      const int n = std::min(3, run.count - first);
      const int t = run.first + first;
      TogglePage p = {-1, -1, -1};
      if (n == 1) {
        p[1] = t;
      } else if (n == 2) {
        p[0] = t;
        p[2] = t + 1;
      } else {
        p = {t, t + 1, t + 2};
      }
      pages.push_back(p);
    }
  }
  return pages;
}

int toggle_page(int toggle) {
  if (toggle < 0) return -1;  // an empty place on a page is no toggle
  for (int i = 0; i < toggle_page_count(); ++i) {
    const TogglePage& p = table_pages()[static_cast<std::size_t>(i)];
    if (std::find(p.begin(), p.end(), toggle) != p.end()) return kRulesPage + i;
  }
  return -1;
}

int setting_page(Setting s) {
  // A setting without a toggle comes back as -1, which toggle_page hands on as -1.
  return toggle_page(menu_toggle_of(s));
}

int stats_page() {
  return kRulesPage + toggle_page_count();
}

int stats_reset_page() {
  return stats_page() + 1;
}

int page_count() {
  return stats_reset_page() + 1;
}

MenuEntry menu_entry(int page, int code) {
  if (page < 0 || page >= page_count()) return {};
  if (code == kSound) return page == kSettingsPage ? MenuEntry{A::sound} : MenuEntry{};
  if (code == kQuit) return page == kMainPage ? MenuEntry{A::quit} : MenuEntry{};
  // Codes 1, 2, 3 become columns 0, 1, 2; code 0, nothing selected, becomes -1 and must be turned
  // away before the cast to an unsigned index.
  const int column = code == kBack ? 3 : code == kNext ? 4 : code - 1;
  if (column < 0 || column > 4) return {};
  return entries_of(page)[static_cast<std::size_t>(column)];
}

}  // namespace pesten
