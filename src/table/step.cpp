// SPDX-License-Identifier: GPL-3.0-or-later
// The deal's frame: a fixed sequence of checks. Its order is the table's pacing: nothing is
// played while a card sound plays, the deck is shuffled or a card flies.
#include <algorithm>

#include "core/game.h"
#include "core/metrics.h"
#include "help/help.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/last_card.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/savegame.h"
#include "table/step_gates.h"
#include "table/table_cards.h"
#include "table/table_options.h"
#include "table/table_pile.h"
#include "table/table_signs.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

void advance_shuffle(Game& g) {
  Gameplay& t = *g.gameplay;
  const double before = t.shuffle_perc;
  t.shuffle_perc += game_speed(g);
  if (before < kShuffleScrambleAt && t.shuffle_perc >= kShuffleScrambleAt)
    g.audio.play(SoundId::scramble_deck);
  if (t.shuffle_perc >= kShuffleEnd) {
    t.shuffle_cards = 0;
    t.shuffle_perc = 0;
  }
}

bool help_square_pressed(const Game& g) {
  return g.input.held && help_square(metrics(g)).contains(g.input.pointer_x, g.input.pointer_y);
}

// True once the card has landed: the deal is saved and the frame goes on.
bool flight_landed(Game& g) {
  Gameplay& t = *g.gameplay;
  if (t.move_card_perc < 100) {
    t.move_card_perc =
        std::min(100.0, t.move_card_perc + flight_step(table_pace(g)) * game_speed(g));
    return false;
  }
  t.move_card_id = -1;
  t.move_card_op = -1;
  t.move_card_perc = 0;
  release_signs(t);
  if (!t.game_start) save_gameplay(g);
  return true;
}

}  // namespace

bool table_stopped(const Game& g) {
  return overlay_holds(g, Screen::table) || g.gameplay->end_game;
}

bool card_sound_playing(const Game& g) {
  return g.audio.is_playing(SoundId::take_card_1) || g.audio.is_playing(SoundId::take_card_2) ||
         g.audio.is_playing(SoundId::take_card_3);
}

bool shuffle_sound_playing(const Game& g) {
  return g.audio.is_playing(SoundId::shuffle_deck) || g.audio.is_playing(SoundId::scramble_deck);
}

bool deck_cannot_serve_penalty(const Gameplay& t) {
  return t.grab_cards > 0 && card_count(t, kDeck) == 0;
}

bool card_in_flight(const Gameplay& t) {
  return t.move_card_id != -1 && t.move_card_perc < 100;
}

bool seat1_choosing_suit(const Gameplay& t) {
  return t.choose_colour && t.current_player == 1;
}

bool message_showing(const Gameplay& t) {
  return t.message_timeout > 1;
}

double message_after_countdown(const Game& g) {
  const Gameplay& t = *g.gameplay;
  return t.message_timeout > 0 ? t.message_timeout - game_speed(g) : t.message_timeout;
}

bool penalty_card_due(const Gameplay& t) {
  return t.grabbing_cards && t.grab_cards > 0;
}

bool stack_to_recycle(const Gameplay& t) {
  return card_count(t, kDeck) == 0 && card_count(t, kStack) > 1;
}

bool seat1_may_act(const Game& g) {
  if (!g.gameplay || table_stopped(g)) return false;
  const Gameplay& t = *g.gameplay;
  if (t.game_start || t.current_player != 1) return false;
  if (card_sound_playing(g) || t.shuffle_cards || deck_cannot_serve_penalty(t) ||
      shuffle_sound_playing(g) || card_in_flight(t))
    return false;
  // The chooser takes no press while the message hides it.
  if (seat1_choosing_suit(t)) return message_after_countdown(g) <= 1;
  return !penalty_card_due(t) && !stack_to_recycle(t) && !hand_emptied(t) && !owed_card_due(t);
}

bool seat1_has_no_card_to_lay(const Game& g) {
  if (!seat1_may_act(g)) return false;
  const Gameplay& t = *g.gameplay;
  if (seat1_choosing_suit(t)) return false;
  for (const int slot : get_cards(t, hand_of(1)))
    if (refusal(t, 1, slot) == Refusal::none) return false;
  return true;
}

void gameplay_step(Game& g) {
  Gameplay& t = *g.gameplay;
  // 1. Overlays and the end of the deal stop the table.
  if (table_stopped(g)) return;
  if (!t.held_signs.on) t.message_age += game_speed(g);
  // 2. A card sound.
  if (card_sound_playing(g)) return;
  // 3. The shuffle animation.
  if (t.shuffle_cards) {
    advance_shuffle(g);
    return;
  }
  // 4. A penalty that the deck cannot serve.
  if (deck_cannot_serve_penalty(t)) serve_penalty_from_empty_deck(g);
  // 5. The shuffle sounds.
  if (shuffle_sound_playing(g)) return;
  // 6. The help square.
  if (help_square_pressed(g)) create_help(g);
  // 7. The card in flight.
  if (t.move_card_id != -1 && !flight_landed(g)) return;
  // 8. The message's countdown.
  t.message_timeout = message_after_countdown(g);
  // 9. Seat 1 chooses a suit after its jack.
  if (seat1_choosing_suit(t)) {
    seat1_choose_suit(g);
    return;
  }
  // 10. One penalty card for whichever seat holds the turn.
  if (t.grabbing_cards) take_penalty_card(g);
  // 11. Dealing.
  if (t.game_start) {
    deal_step(g);
    return;
  }
  // 12. An empty deck is refilled from the stack, a bounded number of times once every deck
  // is in play.
  if (stack_to_recycle(t)) {
    if (!room_for_extra_deck(t) && t.bound_recycles >= kMostBoundRecycles) {
      end_deal_deck_spent(g);
      return;
    }
    recycle_stack(g);
  }
  // 13. An empty hand ends the deal.
  if (hand_emptied(t)) {
    end_deal(g);
    return;
  }
  // 14. Cards owed for a forgotten or false "Last card!" call, one per movement.
  if (owed_card_due(t)) {
    take_owed_card(g);
    return;
  }
  // 15. The turn. The deck shows itself to a seat 1 left with nothing to lay, after a wait.
  t.deck_wait =
      seat1_has_no_card_to_lay(g) ? std::min(t.deck_wait + game_speed(g), kDeckGlowEnd) : 0;
  if (t.current_player != 1) {
    computer_turn(g);
  } else {
    seat1_turn(g);
  }
}

}  // namespace pesten
