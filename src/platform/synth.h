// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks for the game's synthesized sounds: seeded noise, a band-pass filter, tones
// and a mix buffer in seconds. Pure arithmetic, so every run makes the same samples.
#pragma once

#include <cstdint>
#include <vector>

namespace pesten::synth {

inline constexpr double kPi = 3.14159265358979323846;

// Seeded white noise in [-1, 1): the same seed gives the same sound on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double next();
  // A uniform real in [a, b), for varying the parts of a sound.
  double uniform(double a, double b) { return a + (b - a) * (next() + 1) / 2; }

 private:
  std::uint32_t state_;
};

// A resonant band-pass (a biquad), centre frequency in hertz; q sets its narrowness.
class BandPass {
 public:
  BandPass(double centre, double q) { tune(centre, q); }
  void tune(double centre, double q);
  double step(double x);

 private:
  double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A mix of mono samples at the game's sample rate, addressed in seconds.
class Mix {
 public:
  explicit Mix(double seconds);
  int size() const { return static_cast<int>(samples_.size()); }
  int at(double seconds) const;
  void add(int i, double v) {
    if (i >= 0 && i < size()) samples_[i] += v;
  }

  // A burst of band-passed noise from `start`: `attack` seconds rising, then decaying with
  // time constant `decay`, lasting `length`. The grain of card sounds.
  void noise_burst(Noise& noise, double start, double length, double attack, double decay,
                   double centre, double q, double amp);
  // A tone with harmonics (amplitudes of partials 1, 2, 3, ...), a short attack and an
  // exponential decay with time constant `decay`; `bend` glides the pitch by that ratio
  // over the tone's length.
  void tone(double start, double length, double freq, const std::vector<double>& partials,
            double attack, double decay, double amp, double bend = 1.0, double vibrato = 0.0);

  // Scaled so the loudest sample is `peak` of full scale, with a short fade at the end so
  // it never stops on a click.
  std::vector<std::int16_t> finish(double peak) const;

 private:
  std::vector<double> samples_;
};

}  // namespace pesten::synth
