// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/frame_audio.h"

#include "platform/sounds.h"

namespace pesten {

void FrameAudio::play(SoundId s) {
  remaining_[static_cast<int>(s)] = sound_seconds(s);
  ++plays_[static_cast<int>(s)];
}

bool FrameAudio::is_playing(SoundId s) const {
  // A small tolerance, so that a length of whole frames ends on its frame.
  return remaining_[static_cast<int>(s)] > 1e-9;
}

void FrameAudio::end_frame() {
  const double frame = 1.0 / runtime_.frame_rate();
  for (double& r : remaining_) r = r > frame ? r - frame : 0;
}

}  // namespace pesten
