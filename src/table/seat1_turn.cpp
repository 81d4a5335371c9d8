// Seat 1, the human, plays by pressing the deck, a card of its hand or a suit.
#include "core/game.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/last_card.h"
#include "table/play.h"
#include "table/refusal_text.h"
#include "table/rules.h"
#include "table/step_gates.h"
#include "table/table_options.h"

namespace pesten {
namespace {

// A refused press only sounds and explains; the turn stays with seat 1.
void refuse(Game& g, const std::string& text) {
  g.audio.play(SoundId::wrong);
  message_create(g, text);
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
  const Refusal r = refusal(t, 1, slot);
  if (r == Refusal::none) {
    lay_card(g, slot);
    return;
  }
  refuse(g, refusal_text(t, slot, r, hints_on(g)));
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
