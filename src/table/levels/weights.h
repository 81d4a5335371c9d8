// SPDX-License-Identifier: GPL-3.0-or-later
// The normal level's weights, for its own choice and for the hard level's play-outs, which
// play every seat as the normal level would. In the units of one card left to follow; keeping
// a lone special card back costs a card drawn at least, so it outweighs everything else.
#pragma once

namespace pesten {

inline constexpr double kPointsWeight = 0.05;  // per point of the card shed
inline constexpr double kKeepJoker = 3, kKeepJack = 2, kKeepTwo = 1;
inline constexpr double kOnlySpecialsLeft = 20;
inline constexpr double kSevenFollowed = 1, kSevenAlone = 3;
inline constexpr double kPerFollower = 0.4;
inline constexpr double kStopSkip = 6, kStopTwo = 5, kStopJoker = 4, kStopAce = 5;

}  // namespace pesten
