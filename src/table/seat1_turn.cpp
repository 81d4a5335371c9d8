// Seat 1, the human, plays by pressing the deck, a card of its hand or a suit.
#include "core/game.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/last_card.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/step_gates.h"

namespace pesten {
namespace {

// A refused press only sounds and explains; the turn stays with seat 1.
void refuse(Game& g, const char* text) {
  g.audio.play(SoundId::wrong);
  message_create(g, text);
}

// What seat 1 hears when a card may not raise the pending penalty.
const char* penalty_text(const Gameplay& t) {
  if (t.rules.rule_stacking == kStackNone) return "Tap the deck to take the cards...";
  if (t.rules.rule_stacking == kStackSameKind)
    return stack_top(t).card_value == kJoker ? "Choose a joker..." : "Choose a 2...";
  return "Choose a 2 or a joker...";
}

}  // namespace

void seat1_turn(Game& g) {
  const bool key_call = g.runtime.kind() == PlatformKind::desktop && g.input.key_press(Key::k);
  if (key_call && last_card_button_shown(g)) {
    seat1_call_last_card(g);
    return;
  }
  if (!g.input.pressed) return;
  Gameplay& t = *g.gameplay;
  const double x = g.input.pointer_x, y = g.input.pointer_y;
  if (last_card_button_shown(g) && last_card_area(g).contains(x, y)) {
    seat1_call_last_card(g);
    return;
  }
  if (deck_area(g).contains(x, y)) {
    if (t.drawn_card != -1) {
      pass_turn(g);
    } else if (t.grab_cards > 0) {
      start_taking_penalty(g);
    } else {
      draw_one(g);
    }
    return;
  }
  const int slot = seat1_card_at(g, x, y);
  if (slot == -1) return;
  switch (refusal(t, 1, slot)) {
    case Refusal::not_drawn:
      refuse(g, "Lay the drawn card or tap the deck...");
      return;
    case Refusal::invalid:
      refuse(g, "Invalid card...");
      return;
    case Refusal::penalty:
      refuse(g, penalty_text(t));
      return;
    case Refusal::last_card:
      refuse(g, "You can not end the game with a special card!");
      return;
    case Refusal::none:
      lay_card(g, slot);
      return;
  }
}

void seat1_choose_suit(Game& g) {
  Gameplay& t = *g.gameplay;
  // A chooser that the message hides is not there to be pressed.
  if (!g.input.pressed || message_showing(t)) return;
  const int suit = suit_at(metrics(g), g.input.pointer_x, g.input.pointer_y);
  if (suit == -1) return;
  t.force_colour = suit;
  t.choose_colour = 0;
  advance_turn(t);
}

}  // namespace pesten
