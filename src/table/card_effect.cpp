// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/card_effect.h"

#include "table/rules.h"

namespace pesten {

CardEffect effect_of(const Card& c, const HouseRules& rules, int seat, int players) {
  CardEffect e;
  e.reverses = c.card_value == kAce && ace_counts(seat, players);
  e.penalty_added = card_penalty(c);
  e.plays_again = c.card_value == 7 || (c.card_value == kKing && rules.rule_king);
  e.skips = c.card_value == 8;
  e.names_suit = c.card_value == kJack;
  return e;
}

void take_effect(TableTurn& t, const CardEffect& e) {
  // Direction and penalty are settled before the early return, so they hold even when the seat
  // keeps the turn.
  if (e.reverses) t.game_direction = -t.game_direction;
  t.grab_cards += e.penalty_added;
  if (e.plays_again || e.names_suit) return;
  // An eight advances twice: the first step passes over the seat that misses its turn, the second
  // reaches the next to move.
  if (e.skips) advance_turn(t);
  advance_turn(t);
}

void name_suit(TableTurn& t, int suit) {
  t.force_colour = suit;
  advance_turn(t);
}

}  // namespace pesten
