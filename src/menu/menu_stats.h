// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics pages' words.
#pragma once

#include <string>

#include "values/stats_record.h"

namespace pesten {

// The figures a statistics button shows: 0 the deals, 1 the matches, 2 the reset's question.
std::string stats_words(const Stats& s, int which);

}  // namespace pesten
