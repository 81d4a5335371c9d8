// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's input, as plain data: the loop fills it before the frame's handlers run.
#pragma once

#include <array>

#include "core/types.h"

namespace pesten {

struct InputState {
  double pointer_x = -1, pointer_y = -1;
  bool held = false;           // any button or touch is down now
  bool pressed = false;        // went down this frame
  bool released = false;       // went up this frame
  bool right_pressed = false;  // the secondary button (or a long press) went down this frame
  std::array<bool, static_cast<int>(Key::count)> key_pressed{};  // went down this frame
  std::array<bool, static_cast<int>(Key::count)> key_held{};     // is down now

  bool key_press(Key k) const { return key_pressed[static_cast<int>(k)]; }
  bool key_down(Key k) const { return key_held[static_cast<int>(k)]; }
  // True once for a press: the handler that acts on it keeps it from the handlers after it.
  bool take_key(Key k) {
    const bool was = key_press(k);
    key_pressed[static_cast<int>(k)] = false;
    return was;
  }
  // Clears the edges at the start of a new frame; what is held stays held.
  void begin_frame() {
    pressed = released = right_pressed = false;
    key_pressed.fill(false);
  }
};

}  // namespace pesten
