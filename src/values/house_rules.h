// SPDX-License-Identifier: GPL-3.0-or-later
// The house rules a deal is played under: each 0 is the game's own rule. One table of rule
// keys names them for the settings, the savegame, the menu page, the rules screen and the
// simulator.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace pesten {

struct HouseRules {
  int rule_draw_play = 0;       // 1: a drawn card that can be laid may be laid at once
  int rule_king = 0;            // 1: a king plays again, like a seven
  int rule_jack_anything = 0;   // 1: a jack may be laid on any card
  int rule_stacking = 0;        // 1: a penalty is raised only by its own kind; 2: not at all
  int rule_finish_special = 0;  // 1: a special card may be the last
  int rule_last_card = 0;       // 1: "Last card!" must be called
  bool operator==(const HouseRules&) const = default;
};

inline constexpr int kMostRuleValues = 3;

struct RuleKey {
  const char* key;  // in [settings] and [savegame], and for --rules
  int HouseRules::*field;
  int most;           // values 0..most
  const char* label;  // the menu button's words, "#" between lines
  std::array<const char*, kMostRuleValues> value_names;
  // The rules screen's line for each value; "" for 0, which the other pages describe.
  std::array<const char*, kMostRuleValues> help_lines;
  const char* about;  // the menu's one line on what the rule does
};

std::span<const RuleKey> rule_keys();
std::optional<RuleKey> find_rule(std::string_view key);
// Sets the rule named `key`; false, changing nothing, for an unknown key or a value out of
// its range.
bool set_rule(HouseRules& rules, std::string_view key, int value);
bool any_house_rule(const HouseRules& rules);

}  // namespace pesten
