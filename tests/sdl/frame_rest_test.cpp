// SPDX-License-Identifier: GPL-3.0-or-later
// A window's loop between frames: whether it sleeps for input and how many frames the sleep
// stands for, given how far off the game's next change is.
#include <gtest/gtest.h>

#include <chrono>

#include "core/rest.h"
#include "platform/sdl/frame_pacer.h"

namespace pesten::testing {
namespace {

using std::chrono::milliseconds;

TEST(FrameRest, SleepsOnlyThroughTheFramesBeforeTheNextChange) {
  struct Case {
    long until_change;
    int fps;
    int timeout_ms;
    long most_frames;
  } cases[] = {
      {0, 60, 0, 0},                        // something moves: the next frame is due
      {1, 60, 0, 0},                        // the very next frame changes
      {2, 60, 16, 1},                       // one quiet frame, then the change
      {31, 60, 500, 30},                    // a pulse's step half a second ahead
      {31, 30, 1000, 30},                   // the same count at a phone's rate
      {31, 0, 500, 30},                     // no rate known: 60
      {kUntilInput, 60, -1, kUntilInput},   // a still table: until input
      {10'000'000, 60, 60'000, 9'999'999},  // far off: woken within a minute, to sleep again
      {-5, 60, 0, 0},
  };
  for (const Case& c : cases) {
    const Rest r = plan_rest(c.until_change, c.fps);
    EXPECT_EQ(r.timeout_ms, c.timeout_ms) << c.until_change << " frames at " << c.fps;
    EXPECT_EQ(r.most_frames, c.most_frames) << c.until_change << " frames at " << c.fps;
  }
}

TEST(FrameRest, ASleepStandsForTheFramesItLastedAndNoMoreThanWereQuiet) {
  struct Case {
    int slept_ms;
    int fps;
    long most_frames;
    long frames;
  } cases[] = {
      {0, 60, kUntilInput, 0},  // woken at once by input
      {7, 60, kUntilInput, 0},  // input within the frame: no frame passed
      {16, 60, 1, 1},           // a rest of one frame, woken a little early
      {1000, 60, kUntilInput, 60},
      {1000, 30, kUntilInput, 30},
      {1000, 60, 30, 30},  // overslept: the change's frame itself still runs
      {500, 60, 30, 30},
  };
  for (const Case& c : cases) {
    const Rest rest{1, c.most_frames};
    EXPECT_EQ(frames_rested(milliseconds(c.slept_ms), c.fps, rest), c.frames)
        << c.slept_ms << " ms at " << c.fps << ", at most " << c.most_frames;
  }
}

}  // namespace
}  // namespace pesten::testing
