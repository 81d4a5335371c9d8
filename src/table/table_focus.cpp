// SPDX-License-Identifier: GPL-3.0-or-later
// The table's keyboard: Left and Right move the focus, Escape opens the in-game menu as
// Backspace does. Laying and drawing by key happen at seat 1's turn, where a press would.
#include <algorithm>
#include <array>

#include "core/game.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/step_gates.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

constexpr int kSuitAreas = 4;

// -1 for Left, +1 for Right, 0 for neither or both.
int key_step(const InputState& in) {
  return (in.key_press(Key::right) ? 1 : 0) - (in.key_press(Key::left) ? 1 : 0);
}

// `focus` moved one step by the keys, kept in 0..count-1.
void move_focus(const InputState& in, int& focus, int count) {
  if (count <= 0) return;
  focus = std::clamp(focus + key_step(in), 0, count - 1);
}

// The suit buttons as the eye reads them, row by row and left to right: Left and Right walk
// them in that order, whichever way the window stands.
void move_suit_focus(const Game& g, int& focus) {
  std::array<Rect, kSuitAreas> area;
  for (int k = 0; k < kSuitAreas; ++k) area[static_cast<std::size_t>(k)] = suit_area(g, k);
  std::array<int, kSuitAreas> order{0, 1, 2, 3};
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const Rect ra = area[static_cast<std::size_t>(a)], rb = area[static_cast<std::size_t>(b)];
    return ra.y1 != rb.y1 ? ra.y1 < rb.y1 : ra.x1 < rb.x1;
  });
  focus = std::clamp(focus, 0, kSuitAreas - 1);
  const long at = std::find(order.begin(), order.end(), focus) - order.begin();
  const long to = std::clamp(at + key_step(g.input), 0L, kSuitAreas - 1L);
  focus = order[static_cast<std::size_t>(to)];
}

}  // namespace

void gameplay_key_focus(Game& g) {
  // The first key only shows where the focus stands.
  if (!g.key_focus.seen || table_stopped(g)) return;
  Gameplay& t = *g.gameplay;
  if (seat1_choosing_suit(t))
    move_suit_focus(g, t.focus_suit);
  else
    move_focus(g.input, t.focus_card, card_count(t, hand_of(1)));
}

}  // namespace pesten
