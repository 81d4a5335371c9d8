// SPDX-License-Identifier: GPL-3.0-or-later
// The player's options that the table reads from the window: the pace and the hints. Without
// a window (a bare table in a test) the table plays as it always did.
#pragma once

#include "core/pace.h"

namespace pesten {

class Game;

Pace table_pace(const Game& g);
bool hints_on(const Game& g);

}  // namespace pesten
