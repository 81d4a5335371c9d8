// SPDX-License-Identifier: GPL-3.0-or-later
// Audio without a device: keeps time by each sound's length, counted in frames, so that a
// headless run paces the table exactly as a window does.
#pragma once

#include <array>

#include "core/audio.h"
#include "core/runtime.h"

namespace pesten {

class FrameAudio : public Audio {
 public:
  explicit FrameAudio(const Runtime& runtime) : runtime_(runtime) {}
  void play(SoundId s) override;
  bool is_playing(SoundId s) const override;
  void set_master_volume(double v) override { volume_ = v; }
  void end_frame() override;

  double volume() const { return volume_; }
  int plays(SoundId s) const { return plays_[static_cast<int>(s)]; }

 private:
  const Runtime& runtime_;
  std::array<double, static_cast<int>(SoundId::count)> remaining_{};  // seconds left
  std::array<int, static_cast<int>(SoundId::count)> plays_{};
  double volume_ = 1;
};

}  // namespace pesten
