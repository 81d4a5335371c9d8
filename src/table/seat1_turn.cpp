// SPDX-License-Identifier: GPL-3.0-or-later
// Seat 1, the human, plays by pressing the deck, a card of its hand or a suit, with the pointer
// or the keys.
#include <utility>

#include "core/game.h"
#include "table/card_effect.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/last_card.h"
#include "table/play.h"
#include "table/refusal_text.h"
#include "table/rules.h"
#include "table/step_gates.h"
#include "table/table_options.h"
#include "table/table_signs.h"

namespace pesten {
namespace {

// A refused press only sounds and explains; the turn stays with seat 1.
void refuse(Game& g, Words words) {
  g.audio.play(SoundId::wrong);
  message_create(g, std::move(words));
}

// The deck pressed: pass after a draw, take the penalty, or draw one.
void press_deck(Game& g) {
  const Gameplay& t = *g.gameplay;
  if (t.drawn_card != -1) {
    pass_turn(g);
  } else if (t.grab_cards > 0) {
    start_taking_penalty(g);
  } else {
    draw_one(g);
  }
}

// A card of seat 1's hand pressed: laid, or refused with a sound and a message.
void press_card(Game& g, int slot) {
  const Gameplay& t = *g.gameplay;
  const Refusal r = refusal(t, 1, slot);
  if (r == Refusal::none) {
    const double lift = seat1_card_lift(g, slot);
    lay_card(g, slot);
    g.gameplay->move_card_lift = lift;  // it flies from where it was drawn
    return;
  }
  refuse(g, refusal_words(t, slot, r, hints_on(g)));
}

// Enter or Space on a focus the player has seen.
bool select_key(Game& g) {
  const bool pressed = g.input.key_press(Key::enter) || g.input.key_press(Key::space);
  return pressed && g.key_focus.seen;
}

// The suit chooser's rectangle chosen by key, 0..3; -1 when none.
int suit_key(Game& g) {
  static constexpr Key kDigits[] = {Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4};
  for (int k = 0; k < 4; ++k)
    if (g.input.key_press(kDigits[k])) return k;
  return select_key(g) ? g.gameplay->focus_suit : -1;
}

}  // namespace

void seat1_turn(Game& g) {
  const bool key_call = g.runtime.kind() == PlatformKind::desktop && g.input.key_press(Key::k);
  if (key_call && last_card_call_open(g)) {
    seat1_call_last_card(g);
    return;
  }
  if (g.input.key_press(Key::down) || g.input.key_press(Key::d)) {
    press_deck(g);
    return;
  }
  if (select_key(g)) {
    if (const int slot = seat1_focused_card(g); slot != -1) press_card(g, slot);
    return;
  }
  if (!g.input.pressed) return;
  const double x = g.input.pointer_x, y = g.input.pointer_y;
  if (last_card_button_shown(g) && last_card_area(g).contains(x, y)) {
    if (last_card_call_open(g)) seat1_call_last_card(g);
    return;  // a greyed button takes the press and does nothing
  }
  if (deck_area(g).contains(x, y)) {
    press_deck(g);
    return;
  }
  const int slot = seat1_card_at(g, x, y);
  if (slot != -1) press_card(g, slot);
}

void seat1_choose_suit(Game& g) {
  Gameplay& t = *g.gameplay;
  // A chooser that the message hides is not there to be pressed.
  if (message_showing(t)) return;
  int suit = -1;
  if (const int k = suit_key(g); k != -1)
    suit = suit_of_area(k);
  else if (g.input.pressed)
    suit = suit_at(g, g.input.pointer_x, g.input.pointer_y);
  if (suit == -1) return;
  t.choose_colour = 0;
  begin_move(t);
  name_suit(t, suit);
}

}  // namespace pesten
