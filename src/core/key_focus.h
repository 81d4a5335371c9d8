// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus: hidden until a key that moves or selects is used, hidden again when
// the pointer moves, so that a pointer player never sees it.
#pragma once

#include "core/input.h"

namespace pesten {

struct KeyFocus {
  bool shown = false;
  // Whether the focus was already shown when this frame's keys came: a key that would act on
  // a focus the player has not seen only shows it.
  bool seen = false;
  double pointer_x = -1, pointer_y = -1;  // where the pointer was when a key showed the focus

  // Before the frame's handlers: a moved pointer hides the focus, a focus key shows it.
  void follow(const InputState& in) {
    if (shown && (in.pointer_x != pointer_x || in.pointer_y != pointer_y)) shown = false;
    seen = shown;
    if (!focus_key_pressed(in)) return;
    shown = true;
    pointer_x = in.pointer_x;
    pointer_y = in.pointer_y;
  }

  static bool focus_key_pressed(const InputState& in) {
    for (Key k : {Key::left, Key::right, Key::up, Key::down, Key::enter, Key::space, Key::escape,
                  Key::d, Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4})
      if (in.key_press(k)) return true;
    return false;
  }
};

}  // namespace pesten
