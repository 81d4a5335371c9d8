// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/sdl/window_place.h"

namespace pesten {

WindowPlace place_of(const Window& w) {
  return {w.place_x, w.place_y, w.place_w, w.place_h, w.place_state};
}

// Tests the middle against each screen's usable area: x 1800 and w 400 give 2000, off a lone
// 1920-wide screen at 0, so both coordinates become kNoPlace.
WindowPlace on_a_screen(WindowPlace p) {
  if (p.x == kNoPlace || p.y == kNoPlace) return p;
  const SDL_Point middle{p.x + p.w / 2, p.y + p.h / 2};
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(d, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return p;
  }
  p.x = p.y = kNoPlace;
  return p;
}

// In these states the window's size and position are not its normal ones, so the last normal ones
// are kept.
void PlaceFollower::follow(bool fullscreen) {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (fullscreen || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)))
    return;
  SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
  SDL_GetWindowSize(window_, &normal_.w, &normal_.h);
  seen_ = true;
}

WindowPlace PlaceFollower::place(bool fullscreen) const {
  WindowPlace p = normal_;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // Fullscreen wins over maximised when both hold.
  p.state = fullscreen ? 2 : (flags & SDL_WINDOW_MAXIMIZED) ? 1 : 0;
  return p;
}

}  // namespace pesten
