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

bool ace_counts(const Gameplay& t, int seat) {
  return seat != 1 || t.player_count > 2;
}

const Card& stack_top(const Gameplay& t) {
  return t.cards[card_top(t, kStack, false)];
}

int valid_suit(const Gameplay& t) {
  return t.force_colour != -1 ? t.force_colour : stack_top(t).card_colour;
}

int valid_value(const Gameplay& t) {
  return stack_top(t).card_value;
}

bool card_matches(const Gameplay& t, const Card& c) {
  if (t.rules.rule_jack_anything && c.card_value == kJack) return true;
  return c.card_colour == valid_suit(t) || c.card_value == valid_value(t) ||
         c.card_value == kJoker || stack_top(t).card_value == kJoker;
}

bool penalty_allows(const Gameplay& t, const Card& c) {
  if (t.grab_cards == 0) return true;
  if (c.card_value != 2 && c.card_value != kJoker) return false;
  if (t.rules.rule_stacking == kStackSameKind) return c.card_value == stack_top(t).card_value;
  return t.rules.rule_stacking != kStackNone;
}

bool may_finish_on(const Gameplay& t, int seat, const Card& c) {
  if (t.rules.rule_finish_special) return true;
  if (c.card_value == kAce) return !ace_counts(t, seat);
  return !is_special(c);
}

bool last_card_allows(const Gameplay& t, int seat, const Card& c) {
  return card_count(t, hand_of(seat)) != 1 || may_finish_on(t, seat, c);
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
  for (int slot : get_cards(t, hand_of(t.current_player)))
    if (deck_index(t.cards[slot]) == t.drawn_card) return slot;
  return -1;
}

int preferred_card(const Gameplay& t, int seat) {
  int best = -1;
  for (int slot : get_cards(t, hand_of(seat))) {
    if (refusal(t, seat, slot) != Refusal::none) continue;
    if (best == -1 || t.cards[slot].card_value > t.cards[best].card_value) best = slot;
  }
  return best;
}

int card_penalty(const Card& c) {
  if (c.card_value == kJoker) return kJokerPenalty;
  if (c.card_value == 2) return kTwoPenalty;
  return 0;
}

int next_seat(const Gameplay& t, int seat) {
  // One wrap suffices: a deal has at least two seats.
  int next = seat + t.game_direction;
  if (next < 1) next += t.player_count;
  if (next > t.player_count) next -= t.player_count;
  return next;
}

void advance_turn(Gameplay& t) {
  t.current_player = next_seat(t, t.current_player);
}

}  // namespace pesten
