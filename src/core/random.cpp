// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"

#include <cmath>

namespace pesten {

// A given seed starts the master, not the engine, and must be in place before reseed() chooses its
// source.
Random::Random(std::optional<std::uint64_t> seed) {
  if (seed) master_.emplace(*seed);
  reseed();
}

void Random::reseed() {
  if (master_) {
    engine_.seed((*master_)());
  } else {
    std::random_device device;
    engine_.seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
  }
}

std::uint64_t Random::reseed_for_deal() {
  std::uint64_t seed = 0;
  if (master_) {
    seed = (*master_)();
  } else {
    std::random_device device;
    // The remainder is 0 to 999998, so adding 1 gives 1 to 999999.
    seed = 1 + device() % kShortDeals;
  }
  engine_.seed(seed);
  return seed;
}

double Random::real(double a, double b) {
  // 53 random bits give a uniform double in [0, 1) on every platform alike.
  const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  return a + (b - a) * unit;
}

// For n of 0 or less nothing is drawn, so the engine's sequence does not advance.
int Random::below(int n) {
  if (n <= 0) return 0;
  const int r = static_cast<int>(std::floor(real(0, n)));
  return r < n ? r : n - 1;
}

}  // namespace pesten
