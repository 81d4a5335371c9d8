// The statistics pages' words.
#pragma once

#include <string>

#include "match/stats.h"

namespace pesten {

// The figures a statistics button shows: 0 the deals, 1 the matches, 2 the reset's question.
std::string stats_words(const Stats& s, int which);

}  // namespace pesten
