// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one source of randomness. Uniform reals in [a, b); whole numbers as the floor of
// one. Reseeding without a fixed seed draws fresh entropy; with a fixed seed every reseed takes
// its seed from one master generator, so a run is reproducible to the frame.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace pesten {

// The deal numbers a player is given without a fixed seed, 1 to kShortDeals: six digits,
// a million deals is more than anyone replays, and the number stays short enough to type.
inline constexpr std::uint64_t kShortDeals = 999999;

class Random {
 public:
  explicit Random(std::optional<std::uint64_t> seed = std::nullopt);
  double real(double a, double b);
  // A whole number from 0 to n - 1 (floor of real(0, n)).
  int below(int n);
  // A whole number from lo to hi inclusive.
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  void reseed();
  // Reseeds for a new deal and returns the seed, which names the deal: without a fixed seed a
  // short number a player can note down, with one the master's next seed, as reseed() takes.
  std::uint64_t reseed_for_deal();
  // Reseeds with a deal's number, so the deal comes out as it did before.
  void reseed_with(std::uint64_t seed) { engine_.seed(seed); }

 private:
  std::optional<std::mt19937_64> master_;
  std::mt19937_64 engine_;
};

}  // namespace pesten
