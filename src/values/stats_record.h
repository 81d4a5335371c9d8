// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics as kept in the "stats" section of game.ini; match/stats.h counts
// them.
#pragma once

#include <array>

namespace pesten {

struct Stats {
  int deals_played = 0;
  int deals_won = 0;
  int streak = 0;  // deals won in a row, up to the last one
  int best_streak = 0;
  int best_points = -1;  // seat 1's fewest points in a deal; -1 before the first deal
  int total_points = 0;  // seat 1's points over every deal
  // By MatchKind: quick, custom, elimination.
  std::array<int, 3> matches_played{};
  std::array<int, 3> matches_won{};
  bool operator==(const Stats&) const = default;
};

}  // namespace pesten
