// SPDX-License-Identifier: GPL-3.0-or-later
// The hard level: for each card it may lay (and each suit after a jack) it plays the deal out
// on many guesses at the hidden cards, consistent with every card it has seen and the others'
// hand counts, and lays the card that most often lets it go out first. The guesses play the
// others as the easy level plays. The normal level's judgement is weighed in.
#include <vector>

#include "table/card_effect.h"
#include "table/levels/level.h"
#include "table/levels/playout.h"

namespace pesten {
namespace {

// The win share levels off between 200 and 600 guesses; 20 play worse than the normal level.
constexpr int kGuesses = 200;
// What one point of the normal level's score is worth in guesses won: the play-outs play the
// seat's later turns as the easy level would, so they cannot see the worth of a card kept back.
constexpr double kJudgementWeight = 0.05 * kGuesses;

struct Option {
  int index = -1;  // into the hand; -1 names a suit for the jack already laid
  int suit = -1;
};

// Guesses won with each option; every option meets the same guesses and the same luck.
std::vector<int> wins(const SeatView& v, const std::vector<Option>& options) {
  std::vector<int> won(options.size(), 0);
  PlayoutRandom seeds(view_seed(v));
  World w;  // one buffer for every play-out, so that its hands keep their room
  for (int n = 0; n < kGuesses; ++n) {
    const std::uint64_t seed = seeds.next();
    PlayoutRandom guess(seed);
    const std::optional<World> world = guess_world(v, guess);
    if (!world) return {};
    for (std::size_t k = 0; k < options.size(); ++k) {
      w = *world;
      PlayoutRandom luck(seed ^ 0x5bd1e995ULL);
      const Option& o = options[k];
      if (o.index >= 0) {
        playout_lay(w, o.index, o.suit, luck);
        if (w.hands[v.current_player].empty()) {
          ++won[k];
          continue;
        }
      } else {
        name_suit(w, o.suit);  // for the jack already laid
      }
      if (play_out(w, luck) == v.current_player) ++won[k];
    }
  }
  return won;
}

class Hard final : public Level {
 public:
  int choose_card(const SeatView& v) const override {
    if (v.playable.empty()) return -1;
    std::vector<Option> options;
    for (int i : v.playable) {
      if (v.hand[i].card_value == kJack) {
        for (int s = 0; s < 4; ++s) options.push_back({i, s});
      } else {
        options.push_back({i, -1});
      }
    }
    if (v.playable.size() == 1) return v.playable.front();
    const std::vector<int> won = wins(v, options);
    if (won.empty()) return normal_level().choose_card(v);
    std::size_t best = 0;
    double best_worth = 0;
    for (std::size_t k = 0; k < options.size(); ++k) {
      const double worth = won[k] + kJudgementWeight * card_score(v, options[k].index);
      if (k == 0 || worth > best_worth) best = k, best_worth = worth;
    }
    return options[best].index;
  }

  std::optional<int> choose_suit(const SeatView& v) const override {
    const std::vector<Option> options = {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}};
    const std::vector<int> won = wins(v, options);
    const int held_most = suit_held_most(v.hand);
    if (won.empty()) return held_most;
    int best = held_most;
    for (int s = 0; s < 4; ++s)
      if (won[s] > won[best]) best = s;
    return best;
  }
};

}  // namespace

const Level& hard_level() {
  static const Hard kHard;
  return kHard;
}

}  // namespace pesten
