/*
 * Asks the X server whether a window manager has left its mark on the root window; builds without
 * X11 answer false.
 */
#include "platform/sdl/x11_window.h"

#include <SDL_syswm.h>

#if PESTEN_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace pesten {

bool x11_without_window_manager(SDL_Window* window) {
#if PESTEN_X11
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  // A window manager that follows the desktop standards names itself on the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return true;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The atom can exist without the property being set, so the property itself must be read.
  const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                     XA_WINDOW, &type, &format, &count, &after, &data);
  const bool named = got == Success && data && count == 1;
  if (data) XFree(data);
  return !named;
#else
  (void)window;
  return false;
#endif
}

}  // namespace pesten
