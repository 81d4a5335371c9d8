// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window at the game's frame rate by sleeping until each frame's deadline; it never
// spins. After a stall (a dragged window, a slow disk) it starts counting afresh instead of
// running a burst of frames to catch up.
#pragma once

#include <chrono>

namespace pesten {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // Sleeps until the next frame is due at `fps` frames a second.
  void wait(int fps);

 private:
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace pesten
