/*
 * Sets up a match of the chosen kind without dealing: start_match replaces any running controller,
 * fills in its settings and raises start, which gamecontrol_begin_step answers by dealing and
 * clearing it.
 */
#include "match/start_match.h"

#include "core/game.h"
#include "match/gamecontrol.h"

namespace pesten {

std::optional<MatchKind> match_kind_from_name(std::string_view name) {
  if (name == "quick") return MatchKind::quick;
  if (name == "custom") return MatchKind::custom;
  if (name == "elimination") return MatchKind::elimination;
  return std::nullopt;
}

int start_cards_for(int players) {
  return players == 2 ? 7 : players == 3 ? 6 : 5;
}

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
