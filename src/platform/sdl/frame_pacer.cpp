// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/frame_pacer.h"

#include <thread>

namespace pesten {

namespace {
// How many frames late the loop may run before it gives up catching up.
constexpr int kMaxLateFrames = 3;
}  // namespace

void FramePacer::wait(int fps) {
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
  const auto now = Clock::now();
  if (!started_) {
    started_ = true;
    next_ = now;
  }
  next_ += period;
  if (now > next_ + kMaxLateFrames * period) {
    next_ = now;  // too far behind: the lost time is not made up
    return;
  }
  if (now < next_) std::this_thread::sleep_until(next_);
}

}  // namespace pesten
