// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the frame: the phases of every live object in their fixed order.
#pragma once

#include <cstdint>
#include <optional>

#include "match/start_match.h"
#include "values/match_limits.h"

namespace pesten {

class Game;

// What the command line asks of start-up: a match to start at once instead of the menu.
struct Startup {
  std::optional<MatchKind> match;
  int players = kCustomPlayersDefault;
  int rounds = kCustomRoundsDefault;
  std::optional<std::uint64_t> deal = {};  // the first deal by its number
};

// The start-up sequence: ads, the settings object, then a resumed deal, the match that the
// command line names, or the main menu.
void init(Game& g, const Startup& startup = {});

// One frame: the dialog's answer, begin_step, key handlers, step, then draw by layer.
// The caller fills g.input before and presents the drawing after. A run that needs no
// pictures (the simulator) leaves the drawing out.
void run_frame(Game& g, bool draw = true);

// The draw phase alone, by layer from the bottom up.
void draw_frame(Game& g);

}  // namespace pesten
