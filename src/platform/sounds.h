// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds, synthesized by our own code. Their lengths set the table's pace: the
// table waits while a take-card or shuffle sound plays.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace pesten {

inline constexpr int kSampleRate = 44100;

// Length of a sound in seconds; the synthesized samples last exactly this long.
double sound_seconds(SoundId s);
// Mono 16-bit samples at kSampleRate.
std::vector<std::int16_t> synthesize(SoundId s);

}  // namespace pesten
