// The "settings" section of game.ini: background, card back, the player's name, the options
// (hints, four colours, the pace, sound on or off), the house rules and the computer seats'
// level.
#pragma once

#include <string>

#include "values/house_rules.h"

namespace pesten {

class Game;
class IniStore;

// The section's keys, in the order of their table in settings.cpp.
enum class Setting { background, deck, name, ai_level, hints, four_colours, speed, sound };

// Writes one key from the window's fields.
void save_setting(Game& g, Setting s);
// Writes one house rule from the window's rules for the next deal.
void save_house_rule(Game& g, const RuleKey& k);
// Reads every key into a new window's fields, in the table's order.
void load_settings(Game& g);

// Whether the key is a house rule of the table, one that --simulate's --rules may set.
bool is_rule_key(const std::string& key);
// Puts a key's value, given as text, into the "settings" section of an open store, for the
// window to read as it would read game.ini; false when the section has no such key.
bool write_setting_text(IniStore& ini, const std::string& key, const std::string& value);

}  // namespace pesten
