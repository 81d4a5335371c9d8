// SPDX-License-Identifier: GPL-3.0-or-later
// The screens that talk to the player, each set up by hand on a game whose window exists:
// banners over four and five seats, the shuffle, the suit chooser, score boards, the rules,
// the statistics, the in-game menu, a fifty-card hand, the "Last card!" button and the store
// build's app bar. Drawn by
// the overlap check on the recording layer and by the screenshots on the real renderer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/types.h"
#include "table/gameplay.h"
#include "values/match_kind.h"

namespace pesten::testing {

// Runs n whole frames of the game, drawn by whatever layer it has.
using Frames = std::function<void(int n)>;

struct TableCase {
  std::string name;
  void (*set_up)(Game& g, const Frames& frames);
  PlatformKind platform = PlatformKind::desktop;  // the game's, made before set_up
};

const std::vector<TableCase>& table_cases();

// Starts a match and deals `cards` to every seat with the table's own dealing, without
// waiting for the sounds and flights.
Gameplay& deal_now(Game& g, MatchKind kind, int players, int cards, int rounds = 1);

// The window sizes the table is played at: phones, laptops, large screens, and two extremes.
struct WindowSize {
  int w, h;
};
const std::vector<WindowSize>& table_sizes();
std::string size_name(WindowSize s);

}  // namespace pesten::testing
