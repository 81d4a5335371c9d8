// SPDX-License-Identifier: GPL-3.0-or-later
// The score board's moments, in frames at 60 frames per second.
#pragma once

namespace pesten {

// The win or lose sound starts a sixth of a second in, as the headline fades in.
inline constexpr double kBoardSoundTime = 10;
// Three seconds to take in the ranking before a click dismisses the board.
inline constexpr double kBoardDismissTime = 180;
// Fireworks after a win: a burst every 14 frames for six seconds (25 bursts).
inline constexpr double kFireworkEvery = 14;
inline constexpr double kFireworkEnd = 360;
// The two artworks pop up like the menu's title: each grows for 26 frames to 1.25, then
// settles back for 6 frames to 0.95; the right one follows the left 10 frames later.
inline constexpr double kArtworkFrom = 30;
inline constexpr double kArtworkGrow = 26;
inline constexpr double kArtworkSettle = 6;
inline constexpr double kArtworkLag = 10;
inline constexpr double kArtworkStep = 0.05;

// The deal's number and a quick game's replay button, below the ranking: sizes in units of
// the drawing scale S.
inline constexpr double kReplayButtonHalfWidth = 150, kReplayButtonHalfHeight = 22;
inline constexpr double kDealTextScale = 0.35;

}  // namespace pesten
