// What SDL does not say about an X11 window. Without a window manager nobody acts on SDL's
// request for a fullscreen window: the window keeps its size while SDL reports the screen's.
#pragma once

#include <SDL.h>

namespace pesten {

// True when the window is on an X server that no window manager looks after; false on other
// video drivers.
bool x11_without_window_manager(SDL_Window* window);

}  // namespace pesten
