// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/sounds.h"

namespace pesten::synth {

// Builds sounds as sums of shaped noise and sines. Noise runs through a BandPass, Mix multiplies
// the result by an envelope and adds it to a buffer of doubles, and tones are added to the same
// buffer, so parts may overlap and exceed full scale until finish() scales them to 16 bits. Noise
// and filters carry state from sample to sample, so changing the order of calls that share a Noise
// changes the sound.
double Noise::next() {
  // xorshift32: tiny, fast and fully determined by its seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // A xorshift state that starts nonzero never becomes 0, so the result stays strictly above -1.
  return state_ / 2147483648.0 - 1.0;
}

// Replaces only the coefficients and keeps the past samples, so a sweep can retune before every
// step. The gain at the centre is 1 whatever q is.
void BandPass::tune(double centre, double q) {
  const double w = 2 * kPi * centre / kSampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2 * std::cos(w) / a0;
  a2_ = (1 - alpha) / a0;
}

double BandPass::step(double x) {
  const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

Mix::Mix(double seconds) : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate))) {}

int Mix::at(double seconds) const {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

void Mix::noise_burst(Noise& noise, double start, double length, double attack, double decay,
                      double centre, double q, double amp) {
  BandPass filter(centre, q);
  const int first = at(start), n = at(length);
  for (int k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / kSampleRate;
    const double env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    add(first + k, amp * env * filter.step(noise.next()));
  }
}

void Mix::tone(double start, double length, double freq, const std::vector<double>& partials,
               double attack, double decay, double amp, double bend, double vibrato) {
  const int first = at(start), n = at(length);
  double phase = 0;
  for (int k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / kSampleRate;
    const double env = (t < attack ? t / attack : std::exp(-(t - attack) / decay)) *
                       std::min(1.0, (length - t) / 0.01);  // no click where it stops
    const double f =
        freq * std::pow(bend, t / length) * (1 + vibrato * std::sin(2 * kPi * 5.5 * t));
    // The phase is summed step by step because the frequency changes with bend and vibrato;
    // computing it from t alone would distort the glide.
    phase += 2 * kPi * f / kSampleRate;
    double v = 0;
    for (std::size_t h = 0; h < partials.size(); ++h) v += partials[h] * std::sin((h + 1) * phase);
    add(first + k, amp * env * v);
  }
}

std::vector<std::int16_t> Mix::finish(double peak) const {
  double loudest = 0;
  for (double v : samples_) loudest = std::max(loudest, std::abs(v));
  // A silent mix gets gain 0 instead of a division by zero.
  const double gain = loudest > 0 ? peak * 32767 / loudest : 0;
  const int fade = std::min(size(), static_cast<int>(0.004 * kSampleRate));
  std::vector<std::int16_t> out(samples_.size());
  for (int i = 0; i < size(); ++i) {
    // The last 176 samples (0.004 s) fall linearly, and the very last one is 0.
    const double tail = std::min(1.0, static_cast<double>(size() - 1 - i) / fade);
    out[i] = static_cast<std::int16_t>(std::lround(samples_[i] * gain * tail));
  }
  return out;
}

}  // namespace pesten::synth
