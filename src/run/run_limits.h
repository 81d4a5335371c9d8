// SPDX-License-Identifier: GPL-3.0-or-later
// Bounds on the numbers a command line or a replay may give.
#pragma once

#include <limits>

namespace pesten {

// The latest frame a run may reach: over five hundred years at 60 frames a second where a
// long has 64 bits (a year where it has 32, as in the browser), and far enough inside a long
// that a frame plus a count (or plus a few frames more) cannot overflow.
inline constexpr long kLatestFrame = std::numeric_limits<long>::max() / 2 < 1'000'000'000'000LL
                                         ? std::numeric_limits<long>::max() / 2
                                         : static_cast<long>(1'000'000'000'000LL);

}  // namespace pesten
