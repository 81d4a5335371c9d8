// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/metrics.h"
#include "match/score_board.h"
#include "match/score_board_timing.h"
#include "run/autoplay.h"

namespace pesten {

bool autoplay_score_board(const Game& g, AutoplayState& s, InputState& in) {
  // A click the board would ignore is no move: wait until it takes one.
  if (overlay_holds(g, Screen::score_board) || g.score_board->time < kBoardDismissTime)
    return false;
  s.x = get_width(g) / 2.0;
  s.y = get_height(g) / 2.0;
  in.pointer_x = s.x;
  in.pointer_y = s.y;
  in.pressed = in.held = true;
  s.release_next = true;
  return true;
}

}  // namespace pesten
