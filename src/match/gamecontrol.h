// One match: mode, deals, seat names and cumulative points.
#pragma once

#include <array>
#include <string>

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
};

Gamecontrol& create_gamecontrol(Game& g);
void gamecontrol_begin_step(Game& g);

}  // namespace pesten
