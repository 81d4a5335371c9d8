// SPDX-License-Identifier: GPL-3.0-or-later
// What a laid card does to the turn, written once for the table, the normal level's weighing
// and the hard level's play-outs, so that the levels plan for the game on the table.
#pragma once

#include "cards/card.h"
#include "table/table_turn.h"
#include "values/house_rules.h"

namespace pesten {

struct CardEffect {
  bool reverses = false;     // an ace that counts: the direction of play turns
  int penalty_added = 0;     // a two or a joker: cards added to the pending penalty
  bool plays_again = false;  // a seven, or a king under rule_king: the seat moves again
  bool skips = false;        // an eight: the next seat misses its turn
  bool names_suit = false;   // a jack: the seat names the suit to follow
};

// The effect of `c` laid by `seat` in a deal of `players` seats.
CardEffect effect_of(const Card& c, const HouseRules& rules, int seat, int players);
// The turn once the seat to move has laid a card with effect `e`: the direction, the penalty
// and the seat to move next. After a card that names a suit the turn stays with the seat that
// laid it until it has named one.
void take_effect(TableTurn& t, const CardEffect& e);
// The seat to move names `suit` for its jack, and the turn passes on.
void name_suit(TableTurn& t, int suit);

}  // namespace pesten
