// Starting a match, as the menu's buttons and the --match option do.
#pragma once

#include <optional>
#include <string_view>

#include "values/match_limits.h"

namespace pesten {

class Game;

enum class MatchKind { quick, custom, elimination };

// The kind by its command-line name, "quick", "custom" or "elimination", exactly as written.
std::optional<MatchKind> match_kind_from_name(std::string_view name);

// Creates the match controller with the match's settings and `start` set; it deals the first
// hand on its next begin_step. players and rounds count for a custom match only.
void start_match(Game& g, MatchKind kind, int players = kCustomPlayersDefault,
                 int rounds = kCustomRoundsDefault);

// Cards dealt to each seat: 7 for two seats, 6 for three, 5 otherwise.
int start_cards_for(int players);

}  // namespace pesten
