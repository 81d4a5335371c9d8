// SPDX-License-Identifier: GPL-3.0-or-later
// A table that stands still: a saved five-seat deal with ten cards in every hand and seat 1
// to play, as game.ini holds it; and where seat 1's cards lie, for a pointer to hover over.
#pragma once

#include <string>
#include <utility>

namespace pesten {
class Game;
}

namespace pesten::testing {

// game.ini with the settings and the saved deal.
std::string still_table_ini();
// The centre of the card at `index` in seat 1's hand, in window pixels.
std::pair<double, double> hand_card_centre(const Game& g, int index);

}  // namespace pesten::testing
