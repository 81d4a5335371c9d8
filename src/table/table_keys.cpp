// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's table keys: cards moved and deals restarted without the rules, for trying
// out the table.
#include "core/game.h"
#include "table/gameplay.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

// Lays the seat's top card on the stack with its usual flight and sound; no rule, turn or
// penalty is tested or changed. An empty hand plays nothing.
void play_top_card(Game& g, int seat) {
  Gameplay& t = *g.gameplay;
  const int hand = hand_of(seat);
  const int slot = card_top(t, hand, true);
  // card_top gives 0 for an empty hand too: make sure the slot is really the hand's.
  if (slot >= static_cast<int>(t.cards.size()) || t.cards[slot].card_position != hand ||
      slot == t.move_card_id)
    return;
  stack_card(g, slot);
}

}  // namespace

void gameplay_key_table(Game& g) {
  if (g.runtime.kind() != PlatformKind::desktop) return;
  // No other gate: these act under a menu, the rules screen and, but for R, the score board.
  const InputState& in = g.input;
  if (in.key_press(Key::w) && g.gameplay) play_top_card(g, 1);
  if (in.key_press(Key::s) && g.gameplay) shuffle_deck(g);
  // A fresh deal of the same match; creating it replaces the table of this one. Not under the
  // score board: the deal it shows is over and scored, and the match has moved on (an
  // elimination's seats have dropped out), so a table dealt there belongs to no deal.
  if (in.key_press(Key::r) && g.gameplay && !g.score_board) create_gameplay(g);
  if (in.key_press(Key::l) && g.gameplay) {
    // Seats 2 to player_count, each as likely; with two seats always seat 2.
    const int r = 1 + g.random.below(g.gameplay->player_count - 1);
    play_top_card(g, r + 1);
  }
}

}  // namespace pesten
