// SPDX-License-Identifier: GPL-3.0-or-later
// The "savegame" section of game.ini: the deal in progress with the match around it, saved
// from the table and the match and put back on them.
#pragma once

#include <optional>

#include "table/savegame_format.h"

namespace pesten {

class Game;

bool savegame_exists(Game& g);
// Saves the deal under way; once it has ended, the match as its next deal starts, or, when
// the match is over, nothing at all.
void save_gameplay(Game& g);
// Reads the saved deal into the existing gamecontrol and gameplay. A savegame that the game
// did not write is moved aside (section "savegame_damaged") and false is returned.
bool load_gameplay(Game& g);
// Start-up's resume: creates the match controller and the table, and either loads the deal
// where it stood or, for a match saved between two deals, deals its next one. False, with
// nothing created, when the savegame was damaged and has been moved aside.
bool resume_savegame(Game& g);
// True when game.ini holds a savegame that can be resumed. A damaged one is moved aside
// (section "savegame_damaged") first, so start-up opens the menu without building a table.
bool resumable_savegame(Game& g);
void delete_gameplay(Game& g);
// The deal as it stands, as save_gameplay writes it while the deal is under way.
SavedDeal deal_of(const Game& g);
// What save_gameplay writes now: the deal as it stands, or once it has ended, the match as
// its next deal will start; nullopt when that deal was the match's last.
std::optional<SavedDeal> savegame_of(const Game& g);

}  // namespace pesten
