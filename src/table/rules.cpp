// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/rules.h"

#include "table/gameplay.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {

bool is_special(const Card& c) {
  switch (c.card_value) {
    case kJoker:
    case kAce:
    case 2:
    case 7:
    case 8:
    case kJack:
      return true;
  }
  return false;
}

// With two seats, seat 1 gets false and seat 2 true; from three seats on, both get true.
bool ace_counts(int seat, int players) {
  return seat != 1 || players > 2;
}

bool ace_counts(const Gameplay& t, int seat) {
  return ace_counts(seat, t.player_count);
}

// The card is looked up without a check, so the stack must hold one; read_savegame() turns away a
// deal whose stack is empty. The reference points into t.cards, so take it afresh after that list
// changes.
const Card& stack_top(const Gameplay& t) {
  return t.cards[card_top(t, kStack, false)];
}

int valid_suit(const Gameplay& t) {
  return t.force_colour != -1 ? t.force_colour : stack_top(t).card_colour;
}

int valid_value(const Gameplay& t) {
  return stack_top(t).card_value;
}

bool card_matches(const Card& c, const Card& top, int forced_suit, const HouseRules& rules) {
  // Tested before the suit, so under this rule a jack goes even against a suit that was named.
  if (rules.rule_jack_anything && c.card_value == kJack) return true;
  const int suit = forced_suit != -1 ? forced_suit : top.card_colour;
  // A named suit replaces only the top card's suit, not its value: on a jack with hearts named, a
  // jack of spades still matches.
  return c.card_colour == suit || c.card_value == top.card_value || c.card_value == kJoker ||
         top.card_value == kJoker;
}

bool card_matches(const Gameplay& t, const Card& c) {
  return card_matches(c, stack_top(t), t.force_colour, t.rules);
}

bool penalty_allows(const Card& c, int pending, const Card& top, const HouseRules& rules) {
  if (pending == 0) return true;
  if (c.card_value != 2 && c.card_value != kJoker) return false;
  // With a joker on top, a two is refused here although it could be laid under kStackAny.
  if (rules.rule_stacking == kStackSameKind) return c.card_value == top.card_value;
  return rules.rule_stacking != kStackNone;
}

bool penalty_allows(const Gameplay& t, const Card& c) {
  return penalty_allows(c, t.grab_cards, stack_top(t), t.rules);
}

bool may_finish_on(const Card& c, int seat, int players, const HouseRules& rules) {
  if (rules.rule_finish_special) return true;
  // Decided ahead of is_special(), which counts every ace as special and would refuse seat 1 its
  // ace in a deal of two.
  if (c.card_value == kAce) return !ace_counts(seat, players);
  return !is_special(c);
}

bool may_finish_on(const Gameplay& t, int seat, const Card& c) {
  return may_finish_on(c, seat, t.player_count, t.rules);
}

bool last_card_allows(const Card& c, int held, int seat, int players, const HouseRules& rules) {
  // `held` still includes the card about to be laid, so 1 means that this card empties the hand.
  return held != 1 || may_finish_on(c, seat, players, rules);
}

bool last_card_allows(const Gameplay& t, int seat, const Card& c) {
  return last_card_allows(c, card_count(t, hand_of(seat)), seat, t.player_count, t.rules);
}

Refusal refusal(const Gameplay& t, int seat, int slot) {
  const Card& c = t.cards[slot];
  // Just after a draw only the drawn card may still be laid.
  if (t.drawn_card != -1 && deck_index(c) != t.drawn_card) return Refusal::not_drawn;
  if (!card_matches(t, c)) return Refusal::invalid;
  if (!penalty_allows(t, c)) return Refusal::penalty;
  if (!last_card_allows(t, seat, c)) return Refusal::last_card;
  return Refusal::none;
}

int drawn_slot(const Gameplay& t) {
  if (t.drawn_card == -1) return -1;
  // Copies of a card from different decks share a deck index, so this finds the first copy in hand
  // order.
  for (int slot : get_cards(t, hand_of(t.current_player)))
    if (deck_index(t.cards[slot]) == t.drawn_card) return slot;
  return -1;
}

int preferred_card(const Gameplay& t, int seat) {
  int best = -1;
  for (int slot : get_cards(t, hand_of(seat))) {
    // Going through refusal() also binds the choice to the drawn card after a draw.
    if (refusal(t, seat, slot) != Refusal::none) continue;
    if (best == -1 || t.cards[slot].card_value > t.cards[best].card_value) best = slot;
  }
  return best;
}

// The savegame's bound on a pending penalty is built from the same two constants; a further
// penalty card would have to be counted there too.
int card_penalty(const Card& c) {
  if (c.card_value == kJoker) return kJokerPenalty;
  if (c.card_value == 2) return kTwoPenalty;
  return 0;
}

int next_seat(int seat, int direction, int players) {
  // One wrap suffices: a deal has at least two seats.
  int next = seat + direction;
  // Of four seats, seat 4 going up gives 5 and wraps to 1; seat 1 going down gives 0 and wraps to
  // 4.
  if (next < 1) next += players;
  if (next > players) next -= players;
  return next;
}

int next_seat(const TableTurn& t, int seat) {
  return next_seat(seat, t.game_direction, t.player_count);
}

// Only current_player changes; a drawn card, a named suit or a pending penalty stays as the caller
// left it.
void advance_turn(TableTurn& t) {
  t.current_player = next_seat(t, t.current_player);
}

}  // namespace pesten
