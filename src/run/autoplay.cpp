// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/autoplay.h"

#include "core/game.h"
#include "frame/frame.h"

namespace pesten {

AutoplayState autoplay_for(const Startup& startup) {
  AutoplayState s;
  s.match = startup.match.value_or(MatchKind::quick);
  s.players = startup.players;
  s.rounds = startup.rounds;
  return s;
}

void autoplay(const Game& g, AutoplayState& s, InputState& in) {
  ++s.frame;
  if (s.release_next) {
    // Complete the click: the release lands where the press did.
    in.pointer_x = s.x;
    in.pointer_y = s.y;
    in.released = true;
    in.held = false;
    s.release_next = false;
    return;
  }
  // Screens from the top layer down: only the topmost takes input.
  if (g.help) return;
  if (g.menu) {
    autoplay_menu(g, s, in);
    return;
  }
  if (g.score_board) {
    autoplay_score_board(g, s, in);
    return;
  }
  if (g.gameplay) autoplay_table(g, s, in);
}

}  // namespace pesten
