// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_bound.h"

#include <algorithm>
#include <cstdio>

namespace pesten {

// Finds the largest side a window may have, from a fixed cap and the renderer's texture limits,
// and cuts requested sizes to a given bound.
int largest_window_side(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return kLargestWindowSide;
  // A renderer that names no largest texture (0) is not held to one.
  int largest = kLargestWindowSide;
  if (info.max_texture_width > 0) largest = std::min(largest, info.max_texture_width);
  if (info.max_texture_height > 0) largest = std::min(largest, info.max_texture_height);
  return largest;
}

bool clamp_window_size(int& w, int& h, int largest) {
  // Each side is cut on its own, so the proportions may change: with a bound of 8192, 10000x600
  // becomes 8192x600.
  if (w <= largest && h <= largest) return false;
  std::fprintf(stderr, "Cannot open a %dx%d window, larger than the renderer draws; using ", w, h);
  w = std::min(w, largest);
  h = std::min(h, largest);
  std::fprintf(stderr, "%dx%d\n", w, h);
  return true;
}

}  // namespace pesten
