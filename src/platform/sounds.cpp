// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sounds.h"

#include <cmath>

#include "core/pace.h"
#include "platform/synth.h"

namespace pesten {
namespace {

using synth::Mix;
using synth::Noise;

// Lengths in seconds; each is a whole number of samples. The card sounds' lengths are part
// of the table's pace (core/pace.h).
constexpr double kWrongSeconds = 0.36;
constexpr double kWinSeconds = 1.5;
constexpr double kLoseSeconds = 1.4;
constexpr double kClickSeconds = 0.06;

// A riffle shuffle: the two halves' cards flap down one by one, faster in the middle, then
// the bridge lets the deck cascade together and it settles with a soft thump.
std::vector<std::int16_t> riffle() {
  Mix mix(kShuffleSeconds);
  Noise noise(0x5eed01);
  double t = 0.03;
  while (t < 0.74) {
    const double x = (t - 0.03) / 0.71;             // 0..1 through the riffle
    const double swell = std::sin(synth::kPi * x);  // louder and faster mid-way
    mix.noise_burst(noise, t, 0.008, 0.0004, 0.0014, noise.uniform(2400, 4600), 1.2,
                    (0.45 + 0.55 * swell) * noise.uniform(0.7, 1.0));
    t += 0.021 - 0.011 * swell + noise.uniform(-0.002, 0.002);
  }
  // The bridge: a quick run of small flaps, dying away.
  t = 0.78;
  while (t < 0.93) {
    mix.noise_burst(noise, t, 0.006, 0.0003, 0.0012, noise.uniform(2000, 3600), 1.0,
                    0.5 * std::exp(-(t - 0.78) / 0.08));
    t += noise.uniform(0.0035, 0.006);
  }
  mix.noise_burst(noise, 0.93, 0.06, 0.001, 0.012, 420, 0.9, 0.9);
  mix.tone(0.93, 0.06, 150, {1.0}, 0.001, 0.015, 0.12);
  return mix.finish(0.8);
}

// The deck pushed about and squared: three soft swishes, then two taps on the table.
std::vector<std::int16_t> scramble() {
  Mix mix(kScrambleSeconds);
  Noise noise(0x5eed02);
  const double starts[3] = {0.0, 0.12, 0.25};
  for (int s = 0; s < 3; ++s) {
    // Two filters in a row keep the hiss out of the swish.
    synth::BandPass filter(900, 0.8), soften(900, 0.8);
    const int first = mix.at(starts[s]), n = mix.at(0.2);
    for (int k = 0; k < n; ++k) {
      const double x = static_cast<double>(k) / n;
      filter.tune(900 + 1800 * x, 0.8);  // the swish brightens as the cards slide
      soften.tune(900 + 1800 * x, 0.8);
      const double env = std::pow(std::sin(synth::kPi * x), 2);
      mix.add(first + k, (0.8 - 0.15 * s) * env * soften.step(filter.step(noise.next())));
    }
  }
  for (double tap : {0.46, 0.53}) {
    mix.noise_burst(noise, tap, 0.05, 0.0008, 0.008, 700, 0.9, 1.1);
    mix.tone(tap, 0.05, 190, {1.0, 0.3}, 0.001, 0.012, 0.2);
  }
  return mix.finish(0.7);
}

// A card slid off the deck and snapped down: a short bright swish, a crisp snap, a touch of
// body. The three differ in brightness and timing so repeats do not sound mechanical.
std::vector<std::int16_t> snap(int variant) {
  const double seconds = kTakeCardSeconds[variant];
  Mix mix(seconds);
  Noise noise(0x5eed10 + variant);
  const double bright[3] = {5200, 4200, 6000};
  const double when[3] = {0.012, 0.016, 0.014};
  // The swish: noise that rises and falls over the first few hundredths.
  synth::BandPass filter(bright[variant], 0.7);
  const int n = mix.at(when[variant] + 0.004);
  for (int k = 0; k < n; ++k) {
    const double x = static_cast<double>(k) / n;
    mix.add(k, 0.35 * x * x * filter.step(noise.next()));
  }
  mix.noise_burst(noise, when[variant], seconds - when[variant], 0.0003, 0.0035,
                  bright[variant] * 0.55, 1.1, 1.0);
  mix.tone(when[variant], seconds - when[variant], 230 + 30 * variant, {1.0}, 0.0005, 0.008, 0.18);
  return mix.finish(0.75);
}

// A soft, low "uh-oh": two round notes falling a minor third.
std::vector<std::int16_t> wrong() {
  Mix mix(kWrongSeconds);
  const std::vector<double> hollow = {1.0, 0.0, 0.28, 0.0, 0.1};
  mix.tone(0.0, 0.15, 392.0, hollow, 0.006, 0.12, 0.9);
  mix.tone(0.15, 0.21, 329.6, hollow, 0.006, 0.14, 0.9, 0.985);
  return mix.finish(0.42);
}

// A bright fanfare: C-E-G-C rising like bells, then the chord rings out.
std::vector<std::int16_t> win() {
  Mix mix(kWinSeconds);
  const std::vector<double> bell = {1.0, 0.35, 0.15, 0.06};
  const double notes[4] = {523.25, 659.26, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) mix.tone(0.11 * i, 0.3, notes[i], bell, 0.004, 0.12, 0.8);
  for (int i = 0; i < 4; ++i) mix.tone(0.48, 1.02, notes[i], bell, 0.008, 0.38, 0.45);
  mix.tone(0.48, 1.02, 2093.0, {1.0}, 0.01, 0.2, 0.08);  // a little sparkle on top
  return mix.finish(0.6);
}

// A gentle "wah-wah-wah-waah": four muted notes stepping down, the last one wavering.
std::vector<std::int16_t> lose() {
  Mix mix(kLoseSeconds);
  const std::vector<double> muted = {1.0, 0.45, 0.2, 0.1, 0.05};
  const double notes[4] = {392.0, 370.0, 349.2, 329.6};
  for (int i = 0; i < 3; ++i) mix.tone(0.24 * i, 0.22, notes[i], muted, 0.03, 0.3, 0.8);
  mix.tone(0.72, 0.68, notes[3], muted, 0.04, 0.45, 0.85, 0.97, 0.012);
  return mix.finish(0.45);
}

// A small wooden tock for menu buttons.
std::vector<std::int16_t> click() {
  Mix mix(kClickSeconds);
  Noise noise(0x5eed20);
  mix.tone(0.0, kClickSeconds, 880, {1.0, 0.0, 0.25}, 0.0008, 0.012, 0.8);
  mix.tone(0.0, kClickSeconds, 2350, {1.0}, 0.0004, 0.004, 0.25);
  mix.noise_burst(noise, 0.0, 0.004, 0.0002, 0.0008, 3000, 1.0, 0.4);
  return mix.finish(0.5);
}

}  // namespace

double sound_seconds(SoundId s) {
  switch (s) {
    case SoundId::shuffle_deck:
      return kShuffleSeconds;
    case SoundId::scramble_deck:
      return kScrambleSeconds;
    case SoundId::take_card_1:
      return kTakeCardSeconds[0];
    case SoundId::take_card_2:
      return kTakeCardSeconds[1];
    case SoundId::take_card_3:
      return kTakeCardSeconds[2];
    case SoundId::wrong:
      return kWrongSeconds;
    case SoundId::win:
      return kWinSeconds;
    case SoundId::lose:
      return kLoseSeconds;
    case SoundId::interface_click:
      return kClickSeconds;
    case SoundId::count:
      break;
  }
  return 0;
}

std::vector<std::int16_t> synthesize(SoundId s) {
  switch (s) {
    case SoundId::shuffle_deck:
      return riffle();
    case SoundId::scramble_deck:
      return scramble();
    case SoundId::take_card_1:
      return snap(0);
    case SoundId::take_card_2:
      return snap(1);
    case SoundId::take_card_3:
      return snap(2);
    case SoundId::wrong:
      return wrong();
    case SoundId::win:
      return win();
    case SoundId::lose:
      return lose();
    case SoundId::interface_click:
      return click();
    case SoundId::count:
      break;
  }
  return {};
}

}  // namespace pesten
