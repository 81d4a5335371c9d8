// SPDX-License-Identifier: GPL-3.0-or-later
// The results after a deal, shown over the table until the player dismisses them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/metrics.h"
#include "core/translate.h"
#include "core/types.h"

namespace pesten {

class Game;

struct ScoreBoard {
  int player_total = 4;
  std::array<std::string, 6> name{"Player", "Player", "Player", "Player", "Player", "Player"};
  std::array<int, 6> point{};
  std::string alt_text;  // the headline as said
  Words alt_words;       // and as drawn, in the language in use
  int win = 0;
  int lose = 0;
  int done = 0;
  double time = 0;
  double zub1_scale = 0, zub2_scale = 0;
  std::optional<std::uint64_t> deal_number;  // shown when known
  int replay_offered = 0;                    // a quick game's board: "Play this deal again"
  int replay = 0;                            // dismissed with that button
  bool replay_focused = false;               // the keys' focus is on that button
};

// Where the replay button lies, the same for its drawing and its press; empty without a board.
Rect replay_button(Game& g);

ScoreBoard& create_score_board(Game& g);
void score_board_step(Game& g);
void score_board_draw(Game& g);

}  // namespace pesten
