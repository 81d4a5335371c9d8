// SPDX-License-Identifier: GPL-3.0-or-later
// The table's part of "how long until something changes": a deal that waits for seat 1, with
// nothing flying, shuffling, sounding or counting down, changes only when the player acts.
#pragma once

namespace pesten {

class Game;

// Frames until the table would change by itself (core/rest.h); a table must be there. A
// timed change (a pulse) answers the frames to its next step, timed by g.frame, which the
// frames slept through advance.
long table_frames_until_change(const Game& g);

}  // namespace pesten
