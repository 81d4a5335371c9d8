// SPDX-License-Identifier: GPL-3.0-or-later
// How long the game can go without a frame: the frames until it would change by itself, with
// no input. 0 or 1: the next frame may change something; kUntilInput: only input changes it.
// A window's loop sleeps through the frames before, so that a still table costs nothing.
#pragma once

#include <limits>

namespace pesten {

inline constexpr long kUntilInput = std::numeric_limits<long>::max();

}  // namespace pesten
