// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "table/gameplay.h"
#include "table/levels/level.h"
#include "table/rules.h"
#include "table/table_pile.h"
#include "values/levels.h"

namespace pesten {

SeatView seat_view(const Gameplay& t, int seat) {
  SeatView v;
  v.turn() = t.turn();
  v.current_player = seat;
  v.decks = static_cast<int>(t.cards.size()) / kCardsPerDeck;
  for (int s = 1; s <= t.player_count && s < static_cast<int>(v.hand_count.size()); ++s)
    v.hand_count[s] = card_count(t, hand_of(s));
  v.deck_count = card_count(t, kDeck);
  v.computer_level = t.ai_level;
  for (int slot : get_cards(t, hand_of(seat))) {
    if (refusal(t, seat, slot) == Refusal::none)
      v.playable.push_back(static_cast<int>(v.hand.size()));
    v.hand.push_back(t.cards[slot]);
  }
  for (int slot : get_cards(t, kStack)) v.laid.push_back(t.cards[slot]);
  for (Shown s : t.shown) {
    if (s.seat == seat || s.seat < 1 || s.seat > t.player_count) continue;
    // Only the easy level's card tells what else it held: the highest it could lay.
    if (s.laid_value > 0 && (s.seat == 1 || t.ai_level != kEasyLevel)) continue;
    // Every card it laid since may have been one it held then.
    s.kept = std::min(s.held - (t.laid_by[s.seat] - s.laid_before), v.hand_count[s.seat]);
    if (s.kept > 0) v.shown.push_back(s);
  }
  return v;
}

Gameplay known_table(const SeatView& v) {
  Gameplay t;
  t.game_start = 0;
  // The followers it weighs are judged by the deal's own rules.
  t.turn() = v.turn();
  t.cards = v.laid;
  for (Card c : v.hand) {
    c.card_position = hand_of(v.current_player);
    t.cards.push_back(c);
  }
  return t;
}

}  // namespace pesten
