// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's events say about drawing: whether anyone can see the window (a minimised
// or hidden one is not drawn), and whether the window lost what it showed (uncovered, resized,
// restored, a reset graphics device), so that the next frame must be drawn even if it is the
// same as the last one.
#pragma once

#include <SDL.h>

namespace pesten {

class WindowShown {
 public:
  // `always`: a headless run, whose frames are drawn for its screenshots with no window to see.
  WindowShown(SDL_Window* window, bool always);
  void handle(const SDL_Event& e);
  bool visible() const { return always_ || (shown_ && !minimised_); }
  // True once after the window lost its contents.
  bool take_redraw();

 private:
  bool always_;
  bool shown_ = true, minimised_ = false;
  bool redraw_ = true;
};

}  // namespace pesten
