// SPDX-License-Identifier: GPL-3.0-or-later
// --simulate: whole matches played headless by the autopilot, as fast as the machine goes,
// with the table's invariants checked after every frame.
#pragma once

#include "run/options.h"

namespace pesten {

// Prints one JSON line of statistics; returns the exit status (1 when an invariant broke).
int run_simulation(const Options& options);

}  // namespace pesten
