// SPDX-License-Identifier: GPL-3.0-or-later
// Under AddressSanitizer: keeps the GL libraries loaded until exit. Mesa leaves memory
// reachable only from its own globals; when SDL_Quit unloads the driver, the leak checker
// reports that memory as leaked from an unknown module and hides any real leak among it.
// Does nothing in ordinary builds.
#pragma once

namespace pesten {

void keep_gl_drivers_loaded();

}  // namespace pesten
