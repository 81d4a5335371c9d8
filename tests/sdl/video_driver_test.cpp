// SPDX-License-Identifier: GPL-3.0-or-later
// Which video drivers show the window: the fallback that draws into memory does not, unless
// it was asked for by name.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_runtime.h"

namespace pesten {
namespace {

TEST(UnseenWindow, OnlyAnUnaskedFallbackToMemoryIsRefused) {
  struct Case {
    VideoSetting video;
    const char* reason;
  };
  const Case cases[] = {
      {{"x11", "", ":0", ""}, ""},
      {{"wayland", "", "", "wayland-0"}, ""},
      {{"KMSDRM", "", "", ""}, ""},
      {{"offscreen", "offscreen", "", ""}, ""},
      {{"offscreen", "x11,offscreen", ":0", ""}, ""},
      {{"offscreen", "", "", ""}, "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {{"dummy", "", "", ""}, "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {{"offscreen", "", ":7", ""}, "no display found at DISPLAY=:7"},
      {{"offscreen", "", "", "wayland-1"}, "no display found at WAYLAND_DISPLAY=wayland-1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(unseen_window_reason(c.video), c.reason)
        << c.video.driver << " asked for '" << c.video.requested << "'";
}

}  // namespace
}  // namespace pesten
