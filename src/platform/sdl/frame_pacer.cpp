// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "core/rest.h"

namespace pesten {

namespace {
// How many frames late the loop may run before it gives up catching up.
constexpr int kMaxLateFrames = 3;
// The longest timed rest, ms: a rest for a count of frames further off wakes at this and
// sleeps again, so that the count stays in an int.
constexpr long kLongestRestMs = 60'000;

int rate(int fps) {
  return fps > 0 ? fps : 60;
}
}  // namespace

Rest plan_rest(long frames_until_change, int fps) {
  // The frames before the one that changes are quiet; the rest stands for them.
  const long quiet = frames_until_change - 1;
  if (quiet < 1) return {};
  if (frames_until_change == kUntilInput) return {-1, kUntilInput};
  const long ms =
      quiet >= kLongestRestMs * rate(fps) / 1000 ? kLongestRestMs : quiet * 1000 / rate(fps);
  return {static_cast<int>(ms), quiet};
}

long frames_rested(std::chrono::steady_clock::duration slept, int fps, const Rest& rest) {
  const auto period = std::chrono::duration<double>(1.0 / rate(fps));
  // To the nearest: a rest woken a little before its last frame's time stands for it.
  const long frames = std::lround(std::chrono::duration<double>(slept) / period);
  return std::clamp(frames, 0L, rest.most_frames);
}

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
