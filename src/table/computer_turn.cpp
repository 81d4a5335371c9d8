// SPDX-License-Identifier: GPL-3.0-or-later
// The computer seats: wait, then lay the card that the table's level chooses, or draw.
#include "core/game.h"
#include "core/metrics.h"
#include "table/gameplay.h"
#include "table/levels/level.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/table_options.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

// The slot of the card that the level chooses, or -1 to draw; never one the rules refuse.
int chosen_slot(const Gameplay& t, const Level& level, int seat) {
  const int index = level.choose_card(seat_view(t, seat));
  if (index == -1) return -1;
  const std::vector<int> hand = get_cards(t, hand_of(seat));
  if (index < static_cast<int>(hand.size()) && refusal(t, seat, hand[index]) == Refusal::none)
    return hand[index];
  return preferred_card(t, seat);
}

}  // namespace

void computer_turn(Game& g) {
  Gameplay& t = *g.gameplay;
  // Only frames that reach the turn count; none is played while a message is up.
  t.turn_time += game_speed(g);
  if (t.message_timeout > 0) return;
  if (t.turn_time <= computer_wait(table_pace(g))) return;

  const int seat = t.current_player;
  const Level& level = level_of(t.ai_level);
  const int slot = chosen_slot(t, level, seat);
  t.turn_time = 0;
  if (slot != -1) {
    const bool jack = t.cards[slot].card_value == kJack;
    lay_card(g, slot);
    // The table names a random suit, as the easy level does; the others name their own.
    if (jack) {
      if (const std::optional<int> suit = level.choose_suit(seat_view(t, seat)))
        t.force_colour = *suit;
    }
  } else if (t.drawn_card != -1) {
    pass_turn(g);
  } else if (t.grab_cards > 0) {
    // The turn stays: once the penalty is in, the seat decides again after its wait.
    start_taking_penalty(g);
  } else {
    draw_one(g);
  }
}

}  // namespace pesten
