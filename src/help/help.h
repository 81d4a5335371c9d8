// SPDX-License-Identifier: GPL-3.0-or-later
// The rules screen: eight pages over a half-dark veil, and one more for the house rules in
// force when any is.
#pragma once

#include "values/house_rules.h"

namespace pesten {

class Game;

struct Help {
  double time = 0;
  int page = 1;
  HouseRules rules;  // the deal's at the table, else those for the next deal
};

Help& create_help(Game& g);
void help_step(Game& g);
void help_draw(Game& g);
void help_key_backspace(Game& g);
// Left and Right turn the pages; Escape closes the screen, over a menu too.
void help_keys(Game& g);

}  // namespace pesten
