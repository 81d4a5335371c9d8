// SPDX-License-Identifier: GPL-3.0-or-later
// The "settings" section of game.ini: background, card back, the player's name, the options
// (hints, four colours, the pace, sound on or off), the house rules and the computer seats'
// level.
#pragma once

#include <array>
#include <span>
#include <string>

#include "values/house_rules.h"

namespace pesten {

class Game;
class IniStore;
struct Window;

// The section's keys, in the order of their table in settings.cpp.
enum class Setting {
  background,
  deck,
  name,
  ai_level,
  hints,
  four_colours,
  speed,
  sound,
  window_x,
  window_y,
  window_width,
  window_height,
  window_state,
  language,
  english_letters
};

inline constexpr int kMostMenuValues = 3;

// A setting's button on the menu's pages after the house rules. A setting without a label is
// chosen elsewhere (its own page, the sound switch) or not in the menu at all.
struct MenuColumn {
  const char* label = nullptr;                             // "#" between lines
  std::array<const char*, kMostMenuValues> value_names{};  // for the values lo..hi
  bool own_page = false;             // alone in the middle of a page, not in threes with the others
  void (*changed)(Game&) = nullptr;  // what a change needs at once besides being saved
  const char* about = nullptr;       // the menu's one line on what the setting does
};

// A whole number lo..hi of the window that the menu's toggles step through.
struct MenuSetting {
  Setting setting{};
  int Window::*field = nullptr;
  int lo = 0, hi = 0;
  MenuColumn menu;
};

// The settings with a menu label, in the table's order.
std::span<const MenuSetting> menu_settings();

// Writes one key from the window's fields; false when game.ini could not take it.
bool save_setting(Game& g, Setting s);
// Writes one house rule from the window's rules for the next deal; false as above.
bool save_house_rule(Game& g, const RuleKey& k);
// Reads one key from game.ini into the window's fields again: after a failed save, the
// value the file still holds.
void load_setting(Game& g, Setting s);
void load_house_rule(Game& g, const RuleKey& k);
// Reads every key into a new window's fields, in the table's order.
void load_settings(Game& g);
// Puts the language of the window's setting in use: its catalogue, or the environment's.
void apply_language(Game& g);

// The window's place from game.ini as the settings table reads it, into `w`'s place fields;
// before the game is made, for the window to open there.
void read_window_place(IniStore& ini, Window& w);
// The window's place, saved in one commit as the run ends.
void save_window_place(Game& g);

// Whether the key is a house rule of the table, one that --simulate's --rules may set.
bool is_rule_key(const std::string& key);
// Puts a key's value, given as text, into the "settings" section of an open store, for the
// window to read as it would read game.ini; false when the section has no such key.
bool write_setting_text(IniStore& ini, const std::string& key, const std::string& value);

}  // namespace pesten
