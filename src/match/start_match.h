// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a match, as the menu's buttons and the --match option do.
#pragma once

#include "values/match_kind.h"
#include "values/match_limits.h"

namespace pesten {

class Game;

// Creates the match controller with the match's settings and `start` set; it deals the first
// hand on its next begin_step. players and rounds count for a custom match only.
void start_match(Game& g, MatchKind kind, int players = kCustomPlayersDefault,
                 int rounds = kCustomRoundsDefault);

}  // namespace pesten
