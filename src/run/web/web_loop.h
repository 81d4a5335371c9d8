// SPDX-License-Identifier: GPL-3.0-or-later
// The program's run in a browser: the page's canvas, game.ini in the browser's storage, and
// frames on the browser's animation frames at the game's frame rate.
#pragma once

#include "run/options.h"

namespace pesten {

// Returns at once; the browser calls the frames after.
int run_web_app(const Options& options);

}  // namespace pesten
