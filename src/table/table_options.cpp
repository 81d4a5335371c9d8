// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_options.h"

#include "core/game.h"
#include "window/window.h"

namespace pesten {

// Reads pace and hints from the window's settings; with no window, pace is normal and hints are
// off.
Pace table_pace(const Game& g) {
  return g.window ? pace_of(g.window->speed) : Pace::normal;
}

bool hints_on(const Game& g) {
  return g.window && g.window->hints == 1;
}

}  // namespace pesten
