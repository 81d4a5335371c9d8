// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics, kept in the "stats" section of game.ini.
//
// What counts: a deal when a hand empties, won when it was seat 1's; a match when its last
// deal ends, won when the board calls it won. Ending a match from the in-game menu counts
// the deal under way as played and lost, with no points, and the match as played and lost, so
// quitting breaks a streak. Home keeps the savegame, so that deal counts once it is finished.
#pragma once

#include "match/start_match.h"
#include "values/stats_record.h"

namespace pesten {

class Game;

// Reads the section into the window's copy. A section the game cannot have written is set
// aside as "stats_damaged", and the statistics start again from nothing.
void load_stats(Game& g);
// A finished deal: seat 1 won it or not, with its points.
void count_deal(Game& g, bool won, int points);
// A deal left unfinished: played and lost, no points.
void count_abandoned_deal(Game& g);
void count_match(Game& g, MatchKind kind, bool won);
// The player ends the match: whatever of it is not counted yet counts as played and lost.
void count_quit_match(Game& g);
// False when game.ini could not take the reset: load_stats reads back the figures it keeps.
bool reset_stats(Game& g);
const Stats& stats(const Game& g);

}  // namespace pesten
