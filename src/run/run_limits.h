// Bounds on the numbers a command line or a replay may give.
#pragma once

namespace pesten {

// The latest frame a run may reach: over five hundred years at 60 frames a second, and far
// enough inside a long that a frame plus a count (or plus a few frames more) cannot overflow.
inline constexpr long kLatestFrame = 1'000'000'000'000L;

}  // namespace pesten
