// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/x11_window.h"

#include <SDL_syswm.h>

#include <cstring>

#if PESTEN_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace pesten {

// Asks Xlib and GLX what SDL leaves out: whether a window manager is running, whether the back
// buffer survives a present, and what size the window has on the server. Each function first gets
// the native handles from SDL and answers false unless the subsystem is X11; builds without
// PESTEN_X11 answer false outright. The functions share no state and may be called in any order.
bool x11_without_window_manager(SDL_Window* window) {
#if PESTEN_X11
  SDL_SysWMinfo info;
  // SDL reads this version to learn which struct layout the caller was built with, so it must be
  // set before the call below.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  // A window manager that follows the desktop standards names itself on the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  // The True above asks for an existing atom only. None means no client has ever named it, so no
  // window can carry the property.
  if (check == None) return true;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                     XA_WINDOW, &type, &format, &count, &after, &data);
  // A missing property also returns Success, but with no items, so the count has to be tested too.
  const bool named = got == Success && data && count == 1;
  // Xlib allocates this buffer and leaves it to the caller to free, whatever the answer is.
  if (data) XFree(data);
  return !named;
#else
  (void)window;
  return false;
#endif
}

bool x11_keeps_back_buffer(SDL_Window* window, SDL_Renderer* renderer) {
#if PESTEN_X11
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  SDL_RendererInfo info{};
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11 ||
      SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
    return false;
  // The renderer's context is current once it exists; it is GLX's when GLX names it too
  // (SDL may have chosen EGL).
  using GlString = const unsigned char* (*)(unsigned);
  using GlxExtensions = const char* (*)(Display*, int);
  using GlxContext = void* (*)();
  const auto gl_string = reinterpret_cast<GlString>(SDL_GL_GetProcAddress("glGetString"));
  const auto glx_extensions =
      reinterpret_cast<GlxExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto glx_context =
      reinterpret_cast<GlxContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  // The null tests come before the call to glx_context. Two null contexts would compare equal, so
  // a current context is required separately.
  if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) || !gl_string ||
      !glx_extensions || !glx_context || !SDL_GL_GetCurrentContext() ||
      glx_context() != SDL_GL_GetCurrentContext())
    return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(gl_string(kGlRenderer));
  // Only the start is compared, because the renderer string goes on with details of the build.
  const bool software =
      name && (std::strncmp(name, "llvmpipe", 8) == 0 || std::strncmp(name, "softpipe", 8) == 0);
  // A driver that tells the age of its back buffers may swap them: not assumed to keep one.
  const char* extensions = glx_extensions(wm.info.x11.display, DefaultScreen(wm.info.x11.display));
  return software && extensions && !std::strstr(extensions, "GLX_EXT_buffer_age");
#else
  (void)window;
  (void)renderer;
  return false;
#endif
}

bool x11_window_is(SDL_Window* window, int w, int h) {
#if PESTEN_X11
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return false;
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  // XGetGeometry returns 0 when it fails, which counts as a different size.
  return XGetGeometry(wm.info.x11.display, wm.info.x11.window, &root, &x, &y, &width, &height,
                      &border, &depth) != 0 &&
         static_cast<int>(width) == w && static_cast<int>(height) == h;
#else
  (void)window;
  (void)w;
  (void)h;
  return false;
#endif
}

}  // namespace pesten
