// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of match, and the cards a deal gives each seat.
#pragma once

#include <optional>
#include <string_view>

namespace pesten {

enum class MatchKind { quick, custom, elimination };

// The kind by its command-line name, "quick", "custom" or "elimination", exactly as written.
std::optional<MatchKind> match_kind_from_name(std::string_view name);

// Cards dealt to each seat: 7 for two seats, 6 for three, 5 otherwise.
int start_cards_for(int players);

}  // namespace pesten
