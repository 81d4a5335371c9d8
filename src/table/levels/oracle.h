// SPDX-License-Identifier: GPL-3.0-or-later
// For the bench alone: the hard level's search given the true hidden cards, the others' hands
// and what the deck holds (never its order), to bound what better guesses could win. No seat
// of the game plays it; only the simulator's seat 1 can, by name.
#pragma once

#include "table/levels/level.h"

namespace pesten {

struct Gameplay;

// The simulator's number for it as seat 1's level: out of every level's range.
inline constexpr int kBenchOracle = 100;

// The card for `seat` to lay, and the suit after a jack.
Option oracle_card(const Gameplay& t, int seat);
// The suit for the jack that `seat` has just laid.
int oracle_suit(const Gameplay& t, int seat);

}  // namespace pesten
