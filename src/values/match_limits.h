// SPDX-License-Identifier: GPL-3.0-or-later
// The seats and deals a custom match may have, and the counts that the menu's custom page,
// --match custom and the simulation start from.
#pragma once

namespace pesten {

inline constexpr int kCustomPlayersMin = 2, kCustomPlayersMax = 5, kCustomPlayersDefault = 4;
inline constexpr int kCustomRoundsMin = 1, kCustomRoundsMax = 3, kCustomRoundsDefault = 1;

}  // namespace pesten
