// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window at the game's frame rate by sleeping until each frame's deadline; it never
// spins. After a stall (a dragged window, a slow disk) it starts counting afresh instead of
// running a burst of frames to catch up.
#pragma once

#include <chrono>

namespace pesten {

// A rest between a window's frames, while the game would change by itself no sooner than
// some frames ahead: the loop sleeps for input, and the frames it slept through count as run.
struct Rest {
  // The longest sleep in ms: 0 none, the next frame is due at the rate; -1 until input.
  int timeout_ms = 0;
  long most_frames = 0;  // the most frames the rest may stand for
};
// The rest before the next frame, given frames_until_change (core/rest.h) and the rate.
Rest plan_rest(long frames_until_change, int fps);
// The frames that `slept` stood for: whole frames at `fps`, at most rest.most_frames.
long frames_rested(std::chrono::steady_clock::duration slept, int fps, const Rest& rest);

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // Sleeps until the next frame is due at `fps` frames a second.
  void wait(int fps);
  // Counts afresh from the next frame: after a rest, which is not time lost.
  void restart() { started_ = false; }

 private:
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace pesten
