// SPDX-License-Identifier: GPL-3.0-or-later
// What SDL does not say about an X11 window. Without a window manager nobody acts on SDL's
// request for a fullscreen window: the window keeps its size while SDL reports the screen's.
// Mesa's software rasterizer shows a frame by copying the window's back buffer out, so the
// back buffer still holds that frame afterwards.
#pragma once

#include <SDL.h>

namespace pesten {

// True when the window is on an X server that no window manager looks after; false on other
// video drivers.
bool x11_without_window_manager(SDL_Window* window);

// True when `renderer`, SDL's OpenGL one on the X11 window `window`, keeps the window's back
// buffer as it was across SDL_RenderPresent: Mesa's software rasterizer through GLX, which
// copies the back buffer to the window. False wherever that is not known.
bool x11_keeps_back_buffer(SDL_Window* window, SDL_Renderer* renderer);

// True when the X server has the X11 window `window` at w x h pixels now (a round trip): it
// may have been resized before SDL saw the event. False on other video drivers.
bool x11_window_is(SDL_Window* window, int w, int h);

}  // namespace pesten
