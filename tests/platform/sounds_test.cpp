// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace pesten {
namespace {

std::vector<SoundId> all_sounds() {
  std::vector<SoundId> out;
  for (int i = 0; i < static_cast<int>(SoundId::count); ++i) out.push_back(static_cast<SoundId>(i));
  return out;
}

double rms(const std::vector<std::int16_t>& v) {
  double sum = 0;
  for (auto x : v) sum += static_cast<double>(x) * x;
  return v.empty() ? 0 : std::sqrt(sum / v.size());
}

TEST(Sounds, LastExactlyTheirStatedLengthAndAreSameEveryTime) {
  for (SoundId s : all_sounds()) {
    const auto samples = synthesize(s);
    SCOPED_TRACE(static_cast<int>(s));
    EXPECT_EQ(static_cast<double>(samples.size()) / kSampleRate, sound_seconds(s));
    EXPECT_EQ(samples, synthesize(s));
  }
}

TEST(Sounds, AreAudibleAndNeverClip) {
  for (SoundId s : all_sounds()) {
    const auto samples = synthesize(s);
    SCOPED_TRACE(static_cast<int>(s));
    int peak = 0;
    for (auto x : samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
    EXPECT_LT(peak, 32767) << "headroom below full scale";
    EXPECT_GT(peak, 8000) << "loud enough to hear";
    EXPECT_GT(rms(samples), 300);
    // Every sound fades out, so it never stops on a click.
    EXPECT_LT(std::abs(static_cast<int>(samples.back())), 200);
  }
}

TEST(Sounds, AreAllDifferent) {
  std::vector<std::vector<std::int16_t>> made;
  for (SoundId s : all_sounds()) made.push_back(synthesize(s));
  for (std::size_t i = 0; i < made.size(); ++i)
    for (std::size_t j = i + 1; j < made.size(); ++j)
      EXPECT_NE(made[i], made[j]) << i << " and " << j;
}

TEST(Sounds, KeepTheTablesPace) {
  auto frames = [](SoundId s) { return std::ceil(sound_seconds(s) * 60 - 1e-9); };
  // A computer's move: a 46-frame wait, the take-card sound, a 10-frame flight.
  for (SoundId s : {SoundId::take_card_1, SoundId::take_card_2, SoundId::take_card_3})
    EXPECT_LT(46 + frames(s) + 10, 60);
  // The riffle lasts about a second; the scramble, started at frame 60 of the 100-frame
  // shuffle, is over before the shuffle ends.
  EXPECT_NEAR(sound_seconds(SoundId::shuffle_deck), 1.0, 0.2);
  EXPECT_LE(frames(SoundId::scramble_deck), 40);
}

}  // namespace
}  // namespace pesten
