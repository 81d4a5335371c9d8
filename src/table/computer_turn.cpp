// The computer seats: wait, then lay the preferred card, or draw.
#include "core/game.h"
#include "core/metrics.h"
#include "table/gameplay.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/table_options.h"
#include "table/table_timing.h"

namespace pesten {

void computer_turn(Game& g) {
  Gameplay& t = *g.gameplay;
  // Only frames that reach the turn count; none is played while a message is up.
  t.turn_time += game_speed(g);
  if (t.message_timeout > 0) return;
  if (t.turn_time <= computer_wait(table_pace(g))) return;

  const int slot = preferred_card(t, t.current_player);
  t.turn_time = 0;
  if (slot != -1) {
    lay_card(g, slot);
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
