// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects: play once, ask whether one is playing, master volume.
#pragma once

#include "core/types.h"

namespace pesten {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(SoundId s) = 0;
  virtual bool is_playing(SoundId s) const = 0;
  virtual void set_master_volume(double v) = 0;  // 0 silent .. 1 full; acts on playing sounds
  // Called once a frame by the loop, after the frame's handlers.
  virtual void end_frame() {}
  // The loop sleeps until input, no sound playing (`on`), or has woken: a device may stand
  // still meanwhile.
  virtual void rest(bool on) { (void)on; }
};

}  // namespace pesten
