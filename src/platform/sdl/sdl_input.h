// SPDX-License-Identifier: GPL-3.0-or-later
// SDL events into the frame's input: mouse buttons and touch act as the pointer, keys as the
// game's keys; while the name dialog is open, typing, editing keys and pointer presses go to
// the dialog instead.
#pragma once

#include <SDL.h>

#include <optional>

#include "core/input.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/text_dialog.h"

namespace pesten {

std::optional<Key> key_from_sdl(SDL_Keycode k);

class SdlInput {
 public:
  struct Outcome {
    bool quit = false;
    bool resized = false;  // the window's size may have changed
    // The graphics device dropped the contents of offscreen images (some systems do, when
    // the device is lost); the window's cached card images must be drawn again.
    bool images_lost = false;
  };
  // Folds one event into `in` or the dialog.
  void handle(const SDL_Event& e, InputState& in, TextDialog& dialog, const SdlRuntime& runtime,
              Outcome& out);
  // Turns the platform's text input (and its on-screen keyboard) on while the dialog is open.
  void follow_dialog(const TextDialog& dialog);

 private:
  void pointer_down(double x, double y, bool secondary, InputState& in, TextDialog& dialog,
                    const SdlRuntime& runtime);
  void pointer_up(double x, double y, InputState& in);
  // A press that the dialog took: its release is not the game's either, even if the press
  // closed the dialog (OK over a menu button must not click the button).
  int swallowed_ = 0;
  bool text_input_ = false;
};

}  // namespace pesten
