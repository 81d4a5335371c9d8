// SPDX-License-Identifier: GPL-3.0-or-later
// Where one frame's pixels can differ from the last drawn frame's: each draw call knows the
// screen rectangle it can touch and a key for everything that decides its pixels, and the
// calls that appeared, vanished or changed between the two frames make the changed region.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace pesten {

struct DrawnCall {
  SDL_Rect bounds{};
  std::uint64_t key = 0;
};

// Bounds that cover the whole of any target, for a clear.
constexpr SDL_Rect kWholeTarget{-(1 << 24), -(1 << 24), 1 << 25, 1 << 25};

// The pixels a triangle list can touch: its vertices' bounds grown by a pixel, since the
// filtering of a texture reaches a texel beyond them.
SDL_Rect vertex_bounds(const SDL_Vertex* vertices, int count);

// A few rectangles within the w x h screen outside which the frame drawn by `now` equals the
// one drawn by `before`; the whole screen when most of it changed; empty when nothing did.
std::vector<SDL_Rect> changed_region(const std::vector<DrawnCall>& before,
                                     const std::vector<DrawnCall>& now, int w, int h);

}  // namespace pesten
