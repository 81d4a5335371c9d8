// SPDX-License-Identifier: GPL-3.0-or-later
// Whose turn it is and what the cards laid ask of it: the part of the table that the rules
// read. The table, a seat's view, a play-out and the savegame each hold it under these names,
// so that a copy between any two is one assignment.
#pragma once

#include "values/house_rules.h"

namespace pesten {

struct TableTurn {
  int player_count = 4;
  int current_player = 1;
  int game_direction = 1;
  int grab_cards = 0;     // cards the seat to move takes unless it lays a two or a joker
  int force_colour = -1;  // the suit named with the jack on top, -1 when none
  HouseRules rules;       // the deal's, as they were when it was dealt

  TableTurn& turn() { return *this; }
  const TableTurn& turn() const { return *this; }
  bool operator==(const TableTurn&) const = default;
};

}  // namespace pesten
