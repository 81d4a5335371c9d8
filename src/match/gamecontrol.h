// SPDX-License-Identifier: GPL-3.0-or-later
// One match: mode, deals, seat names and cumulative points.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "match/start_match.h"

namespace pesten {

class Game;

inline constexpr int kStandard = 0;
inline constexpr int kElimination = 1;

struct Gamecontrol {
  int game_round_total = 1;
  int game_round_current = 1;
  int game_players = 4;
  int start_cards = 5;
  int start = 0;
  int game_mode = kStandard;
  std::array<std::string, 6> player_name{};
  std::array<int, 6> points{};
  MatchKind kind = MatchKind::quick;  // for the statistics and the board's replay button
  bool counted = false;               // the match's end is in the statistics
  // The next deal is dealt again from this number, with this seat first (0: drawn as ever).
  std::optional<std::uint64_t> replay_deal;
  int replay_first_player = 0;
};

Gamecontrol& create_gamecontrol(Game& g);
// The match flow: starts the first deal, scores a finished one, and after the board's
// dismissal starts the next deal or ends the match.
void gamecontrol_begin_step(Game& g);
// Moves a scored match on to its next deal; false when the deal just scored was its last,
// or lost it for seat 1.
bool go_to_next_deal(Gamecontrol& c, bool lost);
// Seat 1 gets the player's name, the computer seats distinct names from the seat-name table.
void set_player_names(Game& g);

}  // namespace pesten
