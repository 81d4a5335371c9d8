// SPDX-License-Identifier: GPL-3.0-or-later
// The easy level: the highest card it may lay, of equal values the first in hand order (the
// one received last); a jack names a suit at random, whatever it holds.
#include "table/levels/level.h"

namespace pesten {
namespace {

class Easy final : public Level {
 public:
  int choose_card(const SeatView& v) const override {
    int best = -1;
    for (int i : v.playable)
      if (best == -1 || v.hand[i].card_value > v.hand[best].card_value) best = i;
    return best;
  }
  std::optional<int> choose_suit(const SeatView&) const override { return std::nullopt; }
};

}  // namespace

const Level& easy_level() {
  static const Easy kEasy;
  return kEasy;
}

}  // namespace pesten
