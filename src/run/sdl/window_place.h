// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's place across runs: where and how large it opens, from what the last run
// saved, and what this run leaves for the next.
#pragma once

#include <SDL.h>

#include "window/window.h"

namespace pesten {

// The window's place as game.ini holds it, checked against the screens there are now.
struct WindowPlace {
  int x = kNoPlace, y = kNoPlace, w = 0, h = 0;
  int state = 0;  // 0 normal, 1 maximised, 2 fullscreen
  bool operator==(const WindowPlace&) const = default;
};

WindowPlace place_of(const Window& w);
// A saved place whose middle lies on no screen (one unplugged since) keeps its size only.
WindowPlace on_a_screen(WindowPlace p);

// Follows the window's normal place, which a maximised or fullscreen window still goes back
// to, frame by frame.
class PlaceFollower {
 public:
  explicit PlaceFollower(SDL_Window* window) : window_(window) {}
  void follow(bool fullscreen);
  // The place to save; the one it was first seen at until it has been seen.
  WindowPlace place(bool fullscreen) const;
  bool seen() const { return seen_; }

 private:
  SDL_Window* window_;
  WindowPlace normal_;
  bool seen_ = false;
};

}  // namespace pesten
