// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up a finished deal by hand: hands worth given points, names of our choosing.
#pragma once

#include <string>
#include <vector>

#include "cards/card.h"
#include "core/game.h"
#include "support/test_game.h"

namespace pesten::testing {

// Cards worth exactly `points` (tens, and one smaller card for the rest; never a rest of 1).
std::vector<Card> hand_worth(int points, int position);
// Ends the current deal with each seat's hand worth the given points, one entry per seat.
void end_deal(Game& g, const std::vector<int>& points);
// Ends the deal as end_deal does, but lets the table end it itself, as a hand empties, and
// steps until the score board shows.
void play_out(TestGame& tg, const std::vector<int>& points);
// "End game" in the in-game menu, pressed as the player presses it.
void end_game_from_menu(TestGame& tg);
// Gives the match and its current deal these seat names.
void name_seats(Game& g, const std::vector<std::string>& names);

}  // namespace pesten::testing
