// SPDX-License-Identifier: GPL-3.0-or-later
// The table's keyboard: Left and Right move the focus, Escape opens the in-game menu as
// Backspace does. Laying and drawing by key happen at seat 1's turn, where a press would.
#include <algorithm>

#include "core/game.h"
#include "table/gameplay.h"
#include "table/step_gates.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

constexpr int kSuitAreas = 4;

// `focus` moved one step by the keys, kept in 0..count-1.
void move_focus(const InputState& in, int& focus, int count) {
  if (count <= 0) return;
  int step = 0;
  if (in.key_press(Key::left)) --step;
  if (in.key_press(Key::right)) ++step;
  focus = std::clamp(focus + step, 0, count - 1);
}

}  // namespace

void gameplay_key_focus(Game& g) {
  // The first key only shows where the focus stands.
  if (!g.key_focus.seen || table_stopped(g)) return;
  Gameplay& t = *g.gameplay;
  if (seat1_choosing_suit(t))
    move_focus(g.input, t.focus_suit, kSuitAreas);
  else
    move_focus(g.input, t.focus_card, card_count(t, hand_of(1)));
}

}  // namespace pesten
