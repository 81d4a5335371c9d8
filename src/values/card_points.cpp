// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/card_points.h"

namespace pesten {

// Scores by rank alone; a value without a case of its own counts as itself.
int card_points(const Card& c) {
  switch (c.card_value) {
    case kAce:
    case kJack:
    case kQueen:
    case kKing:
      return 11;
    case kJoker:
      return 20;
    default:
      return c.card_value;
  }
}

}  // namespace pesten
