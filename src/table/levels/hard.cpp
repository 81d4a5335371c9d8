// SPDX-License-Identifier: GPL-3.0-or-later
// The hard level: for each card it may lay (and each suit after a jack), and for drawing
// instead to hold its cards back, it plays the deal out on many guesses at the hidden cards,
// consistent with every card it has seen, the others' hand counts and what each showed by
// drawing, and makes the choice that most often lets it go out first. The play-outs play
// every seat as the normal level plays.
#include <memory>
#include <vector>

#include "table/levels/level.h"
#include "table/levels/playout.h"
#include "table/levels/search.h"

namespace pesten {
namespace {

std::unique_ptr<Search> search(const SeatView& v, bool suit_only) {
  std::vector<double> scores;
  std::vector<Option> options = suit_only ? suit_options(v, scores) : card_options(v, scores);
  if (options.size() < 2) return nullptr;
  Guesser guess = [v](PlayoutRandom& r) { return guess_world(v, r); };
  return std::make_unique<Search>(v, std::move(options), std::move(scores), std::move(guess));
}

Option think_through(std::unique_ptr<Search> s) {
  while (!s->think(kWorkPerChoice)) {
  }
  return s->choice();
}

class Hard final : public Level {
 public:
  int choose_card(const SeatView& v) const override {
    if (v.playable.empty()) return -1;
    std::unique_ptr<Search> s = search(v, false);
    return s ? think_through(std::move(s)).index : v.playable.front();
  }

  std::optional<int> choose_suit(const SeatView& v) const override {
    return think_through(search(v, true)).suit;
  }

  std::unique_ptr<Plan> plan(const SeatView& v) const override { return search(v, false); }
};

}  // namespace

const Level& hard_level() {
  static const Hard kHard;
  return kHard;
}

}  // namespace pesten
