// SPDX-License-Identifier: GPL-3.0-or-later
// The rules screen's clock and text spacing. Frames are counted at 60 a second; every step is
// multiplied by game_speed().
#pragma once

namespace pesten::help_timing {

// The rules screen fades in over 30 frames, and clicks count only from then on, so the
// click that opened it turns no page.
inline constexpr double kHelpFadeIn = 30;
// Rules text: one line per 36 units; lines are fitted so 22 capital Ms fit between margins.
inline constexpr double kHelpLineStep = 36;
inline constexpr int kHelpFitLetters = 22;

}  // namespace pesten::help_timing
