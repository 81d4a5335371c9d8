// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons after the settings page: one toggle a house rule of the rule table, then one a
// setting with a menu label in the settings table. A press moves the toggle to its next
// value, wrapping to the first.
#pragma once

#include <string>
#include <vector>

#include "window/settings.h"

namespace pesten {

class Game;
struct Window;

// Toggles that share pages, in the pages' order: the house rules, then the settings, a
// setting that wants a page of its own being a run of one.
struct ToggleRun {
  int first = 0;
  int count = 0;
  bool operator==(const ToggleRun&) const = default;
};

int menu_toggle_count();
std::vector<ToggleRun> menu_toggle_runs();
// The toggle of a setting, or -1 for one the toggles do not show.
int menu_toggle_of(Setting s);
// The button's words: its label and, on the last line, its value.
std::string menu_toggle_words(const Window& w, int toggle);
// Where a toggle stands, for its button's look: off, or which of its lamps is lit. A switch
// has one lamp, lit when on; a house rule of three values a lamp for each of its own two, none
// lit at the game's rule; a setting of three values a lamp for each, one always lit.
struct ToggleState {
  bool on = true;  // false: a house rule at the game's own rule, or a switch turned off
  int lamps = 1;
  int lit = 0;  // the lamp lit, or -1
};
ToggleState menu_toggle_state(const Window& w, int toggle);
// One line, in the language in use, on what the toggle does.
std::string menu_toggle_about(int toggle);
// Moves the toggle on and saves it; the rules apply from the next deal, the settings at once.
// A toggle that cannot be saved goes back to the value game.ini still holds.
void menu_toggle_next(Game& g, int toggle);

}  // namespace pesten
