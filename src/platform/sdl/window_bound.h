// SPDX-License-Identifier: GPL-3.0-or-later
// The largest window the game draws into: a larger one is cut to it, with a note on stderr.
#pragma once

#include <SDL.h>

namespace pesten {

// No window side beyond this, whatever the renderer allows: a larger one costs gigabytes and
// seconds a frame.
inline constexpr int kLargestWindowSide = 8192;

// The renderer's largest texture side, at most kLargestWindowSide; that alone without one.
int largest_window_side(SDL_Renderer* renderer);
// Cuts w and h to `largest`; true (and a note on stderr) when either was cut.
bool clamp_window_size(int& w, int& h, int largest);

}  // namespace pesten
