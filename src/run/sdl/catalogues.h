// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues beside the program (or installed, or in the browser's preloaded files), and
// the environment's language in use from the first message on; the window's setting may
// choose another once game.ini is read.
#pragma once

namespace pesten {

void use_environment_language();

}  // namespace pesten
