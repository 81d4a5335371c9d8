// SPDX-License-Identifier: GPL-3.0-or-later
// The game's answer to "how long until something changes by itself" (core/rest.h), and the
// frames a loop slept through, counted as if they had run.
#pragma once

namespace pesten {

class Game;

// Frames until the game would change with no input: 0 while anything moves, fades, sounds or
// counts down; kUntilInput when only the player can change it.
long frames_until_change(const Game& g);
// The game as it would be after `frames` frames without input, each of which changed nothing
// (fewer than frames_until_change said): only the frame count moves.
void skip_quiet_frames(Game& g, long frames);

}  // namespace pesten
