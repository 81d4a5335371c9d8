// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_rest.h"

#include "core/game.h"
#include "core/rest.h"
#include "table/gameplay.h"
#include "table/step_gates.h"
#include "table/table_timing.h"

namespace pesten {

long table_frames_until_change(const Game& g) {
  const Gameplay& t = *g.gameplay;
  // Seat 1's turn, with every gate of the step open: what stays is its input alone. A message
  // counts down each frame, a landed card is put down and a penalty's end noted in the next,
  // and a search under way thinks in slices.
  if (!seat1_may_act(g) || t.message_timeout > 0 || t.move_card_id != -1 || t.grabbing_cards ||
      t.plan)
    return 0;
  // The deck's glow still fading in or pulsing counts its frames in the step.
  if (t.deck_wait < kDeckGlowEnd && seat1_has_no_card_to_lay(g)) return 0;
  return kUntilInput;
}

}  // namespace pesten
