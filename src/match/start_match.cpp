// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/start_match.h"

#include "core/game.h"
#include "match/gamecontrol.h"

namespace pesten {

void start_match(Game& g, MatchKind kind, int players, int rounds) {
  Gamecontrol& c = create_gamecontrol(g);
  c.kind = kind;
  // A quick match keeps the controller's defaults: four seats, five cards, one deal.
  if (kind == MatchKind::elimination) {
    c.game_players = 4;
    c.start_cards = 5;
    c.game_mode = kElimination;
    // With one seat dropped after each deal, the three deals have 4, 3 and 2 seats, and
    // start_cards goes 5, 6, 7.
    c.game_round_total = 3;
  } else if (kind == MatchKind::custom) {
    c.game_players = players;
    c.start_cards = start_cards_for(players);
    c.game_mode = kStandard;
    c.game_round_total = rounds;
  }
  c.start = 1;
}

}  // namespace pesten
