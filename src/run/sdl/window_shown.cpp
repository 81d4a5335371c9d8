// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/sdl/window_shown.h"

namespace pesten {

// Without a window the flags are 0, which reads as shown and not minimised.
WindowShown::WindowShown(SDL_Window* window, bool always) : always_(always) {
  const Uint32 flags = window ? SDL_GetWindowFlags(window) : 0;
  shown_ = (flags & SDL_WINDOW_HIDDEN) == 0;
  minimised_ = (flags & SDL_WINDOW_MINIMIZED) != 0;
}

void WindowShown::handle(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
    redraw_ = true;
    return;
  }
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
      shown_ = true;
      redraw_ = true;
      break;
    // Hiding and minimising ask for no redraw; the event that brings the window back does.
    case SDL_WINDOWEVENT_HIDDEN:
      shown_ = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    // Only minimised_ is cleared: a window that is also hidden stays invisible until its SHOWN
    // event.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      redraw_ = true;
      break;
    default:
      break;
  }
}

// The first call returns true, since redraw_ starts set; several events between two calls merge
// into one redraw.
bool WindowShown::take_redraw() {
  const bool r = redraw_;
  redraw_ = false;
  return r;
}

}  // namespace pesten
