// SPDX-License-Identifier: GPL-3.0-or-later
// The window and frame loop as the game sees them: size, frame rate, platform kind.
#pragma once

#include <string>

#include "core/types.h"

namespace pesten {

class Runtime {
 public:
  virtual ~Runtime() = default;
  virtual int width() const = 0;  // the window's current size in pixels
  virtual int height() const = 0;
  virtual void set_window_size(int w, int h) = 0;
  // Resizes the render target and the view to the window (one drawing unit, one pixel).
  virtual void resize_view(int w, int h) = 0;
  virtual int view_width() const = 0;
  virtual int view_height() const = 0;
  // The desktop window filling the screen; a window without a screen of its own ignores it.
  virtual bool fullscreen() const { return false; }
  virtual void set_fullscreen(bool) {}
  // The size in pixels of the screen the window is on; 0 x 0 when it is not known.
  virtual int display_width() const { return 0; }
  virtual int display_height() const { return 0; }
  // Ends the program as closing its window does; a platform whose system quits ignores it.
  virtual void quit() {}
  // Window pixels to a CSS pixel (the device's scale): what a player reads and touches is
  // sized in CSS pixels. 1 where the system does not tell.
  virtual double pixel_ratio() const { return 1; }
  virtual int frame_rate() const = 0;
  virtual void set_frame_rate(int fps) = 0;
  virtual PlatformKind kind() const = 0;
  // The folder that holds game.ini and screenshots; ends without a slash.
  virtual std::string data_dir() const = 0;
};

}  // namespace pesten
