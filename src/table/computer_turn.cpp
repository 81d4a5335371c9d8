// SPDX-License-Identifier: GPL-3.0-or-later
// The computer seats: wait, then lay the card that the table's level chooses, or draw.
#include <algorithm>

#include "core/game.h"
#include "core/metrics.h"
#include "table/gameplay.h"
#include "table/levels/level.h"
#include "table/levels/search.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/table_options.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

// The slot of hand index `index`, or -1 to draw; never one the rules refuse.
int slot_of(const Gameplay& t, int seat, int index) {
  if (index == -1) return -1;
  const std::vector<int> hand = get_cards(t, hand_of(seat));
  if (index < static_cast<int>(hand.size()) && refusal(t, seat, hand[index]) == Refusal::none)
    return hand[index];
  return preferred_card(t, seat);
}

// The level's choice for the seat, once it is made: a level that searches spreads its search
// over the wait's `frames`, a slice a frame, and takes a frame more for each slice still to
// think after it.
std::optional<Option> choice(Gameplay& t, const Level& level, int seat, bool waited, int frames) {
  const SeatView v = seat_view(t, seat);
  if (!t.plan || !(t.plan->view() == v)) t.plan = level.plan(v);
  if (t.plan && !t.plan->think(work_per_frame(frames))) return std::nullopt;
  if (!waited) return std::nullopt;
  Option o = t.plan ? t.plan->choice() : Option{level.choose_card(v), -1};
  t.plan.reset();
  return o;
}

}  // namespace

void computer_turn(Game& g) {
  Gameplay& t = *g.gameplay;
  // Only frames that reach the turn count; none is played while a message is up.
  t.turn_time += game_speed(g);
  const int seat = t.current_player;
  const Level& level = level_of(t.ai_level);
  const Pace pace = table_pace(g);
  const bool waited = t.message_timeout <= 0 && t.turn_time > computer_wait(pace);
  // The wait's frames at this frame rate: each counts game_speed() frames of 60 a second.
  const int frames = std::max(1, static_cast<int>(computer_wait_frames(pace) / game_speed(g)));
  const std::optional<Option> chosen = choice(t, level, seat, waited, frames);
  if (!chosen) return;

  const int slot = slot_of(t, seat, chosen->index);
  t.turn_time = 0;
  if (slot != -1) {
    const bool jack = t.cards[slot].card_value == kJack;
    const std::vector<int> hand = get_cards(t, hand_of(seat));
    const bool as_chosen =
        chosen->index < static_cast<int>(hand.size()) && hand[chosen->index] == slot;
    // The table names a random suit, as the easy level does; the others name their own.
    const auto pick = [&]() -> std::optional<int> {
      if (as_chosen && chosen->suit >= 0) return chosen->suit;
      return level.choose_suit(seat_view(t, seat));
    };
    lay_card(g, slot, jack ? SuitPick(pick) : SuitPick());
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
