// SPDX-License-Identifier: GPL-3.0-or-later
// The program's run: the window (or the offscreen driver), the services and the frame loop.
#pragma once

#include "run/options.h"

namespace pesten {

int run_app(const Options& options, int argc, char** argv);

}  // namespace pesten
