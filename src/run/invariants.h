// SPDX-License-Identifier: GPL-3.0-or-later
// The table's invariants, checked by the simulator after every frame.
#pragma once

#include <string>
#include <vector>

namespace pesten {

class Game;

// Appends a description of every broken invariant of the table to `out`.
void check_invariants(const Game& g, std::vector<std::string>& out);

}  // namespace pesten
