// SPDX-License-Identifier: GPL-3.0-or-later
// Which card may be laid, and who moves next: plain predicates over the table's state. Seat 1
// and the computer seats ask the same questions; the answers differ only where a rule names
// the seat (the ace).
#pragma once

#include "cards/card.h"
#include "table/table_turn.h"
#include "values/house_rules.h"

namespace pesten {

struct Gameplay;

// A joker, ace, two, seven, eight or jack.
bool is_special(const Card& c);
// Whether an ace counts as special for `seat`'s last card, and whether `seat`'s ace reverses
// the direction: seat 1's ace does neither in a deal of two seats; a computer's always does.
bool ace_counts(const Gameplay& t, int seat);

// The stack's top card.
const Card& stack_top(const Gameplay& t);
// The suit chosen with a jack while it is in force, otherwise the top card's suit.
int valid_suit(const Gameplay& t);
int valid_value(const Gameplay& t);

// The card matches the valid suit or value, or either card is a joker.
bool card_matches(const Gameplay& t, const Card& c);
// The values of rule_stacking.
inline constexpr int kStackAny = 0, kStackSameKind = 1, kStackNone = 2;
// While a penalty is pending only a two or a joker may be laid: under rule_stacking 1 only
// one of the top card's kind, under 2 none.
bool penalty_allows(const Gameplay& t, const Card& c);
// Whether `seat` may finish on the card: on no special card unless rule_finish_special.
bool may_finish_on(const Gameplay& t, int seat, const Card& c);
bool last_card_allows(const Gameplay& t, int seat, const Card& c);

// The same rules over plain values, for a lookahead that plays on without a table: `top` is
// the stack's top card, `forced_suit` the suit named with it (-1 for none), `held` the cards
// in the seat's hand, `pending` the penalty.
bool ace_counts(int seat, int players);
bool card_matches(const Card& c, const Card& top, int forced_suit, const HouseRules& rules);
bool penalty_allows(const Card& c, int pending, const Card& top, const HouseRules& rules);
bool may_finish_on(const Card& c, int seat, int players, const HouseRules& rules);
bool last_card_allows(const Card& c, int held, int seat, int players, const HouseRules& rules);
int next_seat(int seat, int direction, int players);

// Why `seat` may not lay the card in `slot`, tested in the order that seat 1 hears it.
enum class Refusal { none, not_drawn, invalid, penalty, last_card };
Refusal refusal(const Gameplay& t, int seat, int slot);
// The slot of the card just drawn that may still be laid; -1 when none.
int drawn_slot(const Gameplay& t);
// The card that `seat` prefers to lay: the highest value it may lay, and of equal values the
// first in hand order (the one received last); -1 when it may lay none.
int preferred_card(const Gameplay& t, int seat);

// Cards that the card adds to the pending penalty.
int card_penalty(const Card& c);
// The seat after `seat` in the direction of play.
int next_seat(const TableTurn& t, int seat);
// Passes the turn on by the direction of play.
void advance_turn(TableTurn& t);

}  // namespace pesten
