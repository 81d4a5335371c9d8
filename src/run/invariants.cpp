// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/invariants.h"

#include <array>

#include "cards/card.h"
#include "core/game.h"
#include "table/gameplay.h"
#include "table/rules.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

// Checked after every frame of a simulation, so the pass that finds nothing wrong is kept
// lean; the descriptions are written only when something is.
void check_cards(const Gameplay& t, std::vector<std::string>& out) {
  const int n = static_cast<int>(t.cards.size());
  const int decks = n / kDeckSize;
  std::array<int, kDeckSize + 1> seen{};  // the last entry counts cards of no deck
  bool misplaced = false;
  const unsigned last_position = static_cast<unsigned>(t.player_count + 1);
  for (const Card& c : t.cards) {
    const int k = deck_index(c);
    ++seen[k == -1 ? kDeckSize : k];
    misplaced |= static_cast<unsigned>(c.card_position) > last_position;
  }
  bool counts_wrong = seen[kDeckSize] != 0;
  for (int k = 0; k < kDeckSize; ++k) counts_wrong |= seen[k] != decks;
  if (n == 0 || n % kDeckSize != 0 || n > kMostDecks * kDeckSize)
    out.push_back("the table holds " + std::to_string(n) + " cards");
  if (!misplaced && !counts_wrong) return;
  for (int i = 0; i < n; ++i) {
    const Card& c = t.cards[i];
    if (deck_index(c) == -1)
      out.push_back("slot " + std::to_string(i) + " holds no card of a deck");
    if (static_cast<unsigned>(c.card_position) > last_position)
      out.push_back("slot " + std::to_string(i) + " lies at position " +
                    std::to_string(c.card_position));
  }
  for (int k = 0; k < kDeckSize; ++k)
    if (seen[k] != decks)
      out.push_back("card " + std::to_string(k) + " is present " + std::to_string(seen[k]) +
                    " times in " + std::to_string(decks) + " decks");
}

void check_state(const Gameplay& t, std::vector<std::string>& out) {
  if (t.player_count < 2 || t.player_count > 6)
    out.push_back("player_count is " + std::to_string(t.player_count));
  if (t.current_player < 1 || t.current_player > t.player_count)
    out.push_back("current_player is " + std::to_string(t.current_player));
  if (t.game_direction != 1 && t.game_direction != -1)
    out.push_back("game_direction is " + std::to_string(t.game_direction));
  if (t.grab_cards < 0) out.push_back("grab_cards is " + std::to_string(t.grab_cards));
  const int n = static_cast<int>(t.cards.size());
  const bool none = t.move_card_id == -1;
  const bool from_known = t.move_card_op == kDeck ||
                          (t.move_card_op >= hand_of(1) && t.move_card_op <= t.player_count + 1);
  if (none ? t.move_card_op != -1 || t.move_card_perc != 0
           : t.move_card_id < 0 || t.move_card_id >= n || !from_known || t.move_card_perc < 0 ||
                 t.move_card_perc > 100)
    out.push_back("movement state id " + std::to_string(t.move_card_id) + ", op " +
                  std::to_string(t.move_card_op) + ", perc " + std::to_string(t.move_card_perc));
}

// The rules the deal was dealt with: the finishing card, the penalty's growth, the call.
void check_rules(const Gameplay& t, std::vector<std::string>& out) {
  if (t.rules.rule_stacking == kStackNone && t.grab_cards > kJokerPenalty)
    out.push_back("a penalty of " + std::to_string(t.grab_cards) + " was raised");
  if (t.drawn_card != -1 && drawn_slot(t) == -1)
    out.push_back("the drawn card " + std::to_string(t.drawn_card) + " is not in the hand");
  if (!t.rules.rule_last_card && (t.forgot_seat || t.owed_cards || t.last_card_called))
    out.push_back("a last-card call without the rule");
  if (!t.end_game || t.cards.empty()) return;
  for (int seat = 1; seat <= t.player_count; ++seat)
    if (card_count(t, hand_of(seat)) == 0 && !may_finish_on(t, seat, stack_top(t)))
      out.push_back("seat " + std::to_string(seat) + " finished on a special card");
}

}  // namespace

// Each kind has one slot in the game, so at most one object of a kind is alive by
// construction; the table's own state is what can go wrong.
void check_invariants(const Game& g, std::vector<std::string>& out) {
  if (!g.gameplay) return;
  check_cards(*g.gameplay, out);
  check_state(*g.gameplay, out);
  check_rules(*g.gameplay, out);
}

}  // namespace pesten
