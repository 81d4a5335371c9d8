// SPDX-License-Identifier: GPL-3.0-or-later
// A simulated person for --autoplay and --simulate: it plays seat 1 through the real input
// path, pressing and releasing the pointer where a sensible player would.
#pragma once

#include <optional>

#include "core/input.h"
#include "match/start_match.h"
#include "values/match_limits.h"

namespace pesten {

class Game;
struct Startup;

struct AutoplayState {
  long frame = 0;             // frames seen
  bool release_next = false;  // a press was made: release it in the next frame
  double x = 0, y = 0;        // where the pointer is
  long idle_frames = 0;
  // The match it starts from the menu: the one the command line names.
  MatchKind match = MatchKind::quick;
  // A custom match's seats and deals.
  int players = kCustomPlayersDefault, rounds = kCustomRoundsDefault;
  // The computer level whose choice it presses at the table; none: its own.
  std::optional<int> seat1_level;
};

// The simulated person of a run: at the menu it starts the match that the command line names
// (a quick one when it names none).
AutoplayState autoplay_for(const Startup& startup);

// Sets the pointer and its edges in `in` for the next frame. Each screen's part returns true
// when it made its move.
void autoplay(const Game& g, AutoplayState& state, InputState& in);
bool autoplay_table(const Game& g, AutoplayState& state, InputState& in);
bool autoplay_score_board(const Game& g, AutoplayState& state, InputState& in);
bool autoplay_menu(const Game& g, AutoplayState& state, InputState& in);

}  // namespace pesten
