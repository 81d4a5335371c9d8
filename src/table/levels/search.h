// SPDX-License-Identifier: GPL-3.0-or-later
// The hard level's search: every option it weighs is played out on the same guesses at the
// hidden cards, with the same luck, and the option that most often lets the seat go out first
// wins, the normal level's judgement breaking near ties. It thinks in slices of play-outs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "table/levels/level.h"
#include "table/levels/playout.h"

namespace pesten {

// The play-outs that one choice costs, whatever the number of options; each option meets at
// least the fewest guesses. A choice between two cards spends the whole of them too: the wait
// holds them.
inline constexpr int kPlayoutsPerChoice = 1800;
inline constexpr int kFewestGuesses = 120, kMostGuesses = kPlayoutsPerChoice / 2;
// The work of a choice with hands of about seven cards, in cards weighed, at about 10 ns
// each: a frame thinks its share of it, about 1 ms, while the seat waits `wait_frames`, so that
// such a search is done within the wait. One with bigger hands takes more frames, never a
// longer one (five hands of eight cards and eight options: 9 million, 83 frames).
inline constexpr long kWorkPerChoice = 5'000'000;
constexpr long work_per_frame(int wait_frames) {
  return (kWorkPerChoice + wait_frames - 1) / wait_frames;
}
// Options weighed at most, the normal level's best first.
inline constexpr int kMostOptions = 8;

// A guess at the deal, drawn with the generator given.
using Guesser = std::function<std::optional<World>(PlayoutRandom&)>;

class Search final : public Plan {
 public:
  // Weighs `options`, each with the normal level's score for it.
  Search(SeatView v, std::vector<Option> options, std::vector<double> scores, Guesser guess);
  const SeatView& view() const override { return view_; }
  bool think(long work) override;
  Option choice() const override;
  int guesses() const { return guesses_; }
  long work() const { return work_; }

 private:
  SeatView view_;
  std::vector<Option> options_;
  std::vector<double> scores_;
  Guesser guesser_;
  std::vector<int> won_;
  PlayoutRandom seeds_;
  int guesses_ = 0;
  int guess_ = 0;   // guesses done
  int option_ = 0;  // options done on the guess under way
  std::uint64_t seed_ = 0;
  std::optional<World> world_;
  World w_;  // one buffer for every play-out, so that its hands keep their room
  bool failed_ = false;
  long work_ = 0;
};

// The options a seat weighs for its card, the normal level's best first, with their scores:
// each card it may lay, a jack with each suit, and drawing instead (index and suit -1).
// Empty when there is no card to lay.
std::vector<Option> card_options(const SeatView& v, std::vector<double>& scores);
// The four suits for the jack that the seat has just laid.
std::vector<Option> suit_options(const SeatView& v, std::vector<double>& scores);

}  // namespace pesten
