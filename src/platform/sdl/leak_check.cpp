// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace pesten {

void keep_gl_drivers_loaded() {
#if defined(__SANITIZE_ADDRESS__)
  // The libraries SDL opens for the offscreen and X11 drivers, and Mesa's software drivers.
  const char* const libraries[] = {"libEGL.so.1", "libGL.so.1", "libGLX.so.0",
                                   "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                   "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"};
  for (const char* lib : libraries) dlopen(lib, RTLD_NOW | RTLD_NODELETE);
#endif
}

}  // namespace pesten
