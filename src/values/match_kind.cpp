// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/match_kind.h"

namespace pesten {

// Case and spaces count: "Quick" or "quick " passes every comparison and ends at nullopt, so
// callers must handle an empty result.
std::optional<MatchKind> match_kind_from_name(std::string_view name) {
  if (name == "quick") return MatchKind::quick;
  if (name == "custom") return MatchKind::custom;
  if (name == "elimination") return MatchKind::elimination;
  return std::nullopt;
}

int start_cards_for(int players) {
  return players == 2 ? 7 : players == 3 ? 6 : 5;
}

}  // namespace pesten
