// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/levels/search.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "table/card_effect.h"

namespace pesten {
namespace {

// What one point of the normal level's score is worth, as a share of the guesses won: enough
// to settle options that the play-outs find alike.
constexpr double kJudgementShare = 0.01;
// A suit other than the one held most starts a point behind; drawing while the seat may lay,
// a point behind its worst card.
constexpr double kOtherSuit = 1, kHoldBack = 1;

}  // namespace

Search::Search(SeatView v, std::vector<Option> options, std::vector<double> scores, Guesser guess)
    : view_(std::move(v)),
      options_(std::move(options)),
      scores_(std::move(scores)),
      guesser_(std::move(guess)),
      won_(options_.size(), 0),
      seeds_(view_seed(view_)) {
  const int n = std::max(1, static_cast<int>(options_.size()));
  guesses_ = std::clamp(kPlayoutsPerChoice / n, kFewestGuesses, kMostGuesses);
  if (options_.size() < 2) guesses_ = 0;
}

bool Search::think(long work) {
  while (work > 0 && guess_ < guesses_ && !failed_) {
    if (option_ == 0) {
      seed_ = seeds_.next();
      PlayoutRandom r(seed_);
      world_ = guesser_(r);
      if (!world_) {
        failed_ = true;
        break;
      }
    }
    w_ = *world_;
    PlayoutRandom luck(seed_ ^ 0x5bd1e995ULL);
    const Option& o = options_[option_];
    const int seat = view_.current_player;
    if (o.index >= 0) {
      playout_lay(w_, o.index, o.suit, luck);
      if (w_.hands[seat].empty() || play_out(w_, luck) == seat) ++won_[option_];
    } else if (o.suit >= 0) {
      name_suit(w_, o.suit);  // for the jack already laid
      if (play_out(w_, luck) == seat) ++won_[option_];
    } else {
      playout_draw(w_, luck);  // holding its cards back
      if (play_out(w_, luck) == seat) ++won_[option_];
    }
    if (++option_ == static_cast<int>(options_.size())) option_ = 0, ++guess_;
    work -= 1 + w_.work;
    work_ += 1 + w_.work;
  }
  return failed_ || guess_ >= guesses_;
}

Option Search::choice() const {
  if (options_.empty()) return {};
  // Without guesses (counts that do not add up) the normal level's judgement decides alone.
  const double per_point = kJudgementShare * std::max(guesses_, 1);
  std::size_t best = 0;
  double best_worth = 0;
  for (std::size_t k = 0; k < options_.size(); ++k) {
    const double worth = (failed_ ? 0 : won_[k]) + per_point * scores_[k];
    if (k == 0 || worth > best_worth) best = k, best_worth = worth;
  }
  return options_[best];
}

std::vector<Option> card_options(const SeatView& v, std::vector<double>& scores) {
  std::vector<Option> options;
  std::vector<double> all;
  for (int i : v.playable) {
    const double score = card_score(v, i);
    if (v.hand[i].card_value != kJack) {
      options.push_back({i, -1});
      all.push_back(score);
      continue;
    }
    const int held_most = suit_held_most(v.hand, i);
    for (int s = 0; s < 4; ++s) {
      options.push_back({i, s});
      all.push_back(score - (s == held_most ? 0 : kOtherSuit));
    }
  }
  // The normal level's best first; of equal scores the first in hand order.
  std::vector<std::size_t> order(options.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&all](std::size_t a, std::size_t b) { return all[a] > all[b]; });
  // Drawing instead, to hold the cards back, ranks below every card; not where a drawn card
  // may be laid at once, nor under a penalty.
  const bool hold = !options.empty() && !v.rules.rule_draw_play && v.grab_cards == 0;
  const std::size_t most = kMostOptions - (hold ? 1 : 0);
  if (order.size() > most) order.resize(most);
  std::vector<Option> kept;
  scores.clear();
  for (std::size_t k : order) kept.push_back(options[k]), scores.push_back(all[k]);
  if (hold) {
    kept.push_back({-1, -1});
    scores.push_back(scores.back() - kHoldBack);
  }
  return kept;
}

std::vector<Option> suit_options(const SeatView& v, std::vector<double>& scores) {
  const int held_most = suit_held_most(v.hand);
  std::vector<Option> options;
  scores.clear();
  for (int s = 0; s < 4; ++s) {
    options.push_back({-1, s});
    scores.push_back(s == held_most ? 0 : -kOtherSuit);
  }
  return options;
}

}  // namespace pesten
