// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_input.h"

namespace pesten {

// Sorts SDL events into three places: the frame's InputState, the name dialog, and the Outcome
// flags for the caller. SdlInput::handle switches on the event type, sends mouse and finger
// presses through pointer_down and pointer_up, and looks up keys in key_from_sdl, where a key not
// listed gives nullopt and is ignored. The two pointer methods share swallowed_, so that a release
// goes where its press went. follow_dialog stands apart from events and compares the dialog's
// state with text_input_.
std::optional<Key> key_from_sdl(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:  // the phone's back key
      return Key::backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::enter;
    case SDLK_ESCAPE:
      return Key::escape;
    case SDLK_F1:
      return Key::f1;
    case SDLK_F2:  // opens the store's settings pane
      return Key::f2;
    case SDLK_F3:
      return Key::f3;
    case SDLK_F4:
      return Key::f4;
    case SDLK_F5:
      return Key::f5;
    case SDLK_F11:
      return Key::f11;
    case SDLK_w:
      return Key::w;
    case SDLK_s:
      return Key::s;
    case SDLK_r:
      return Key::r;
    case SDLK_l:
      return Key::l;
    case SDLK_k:
      return Key::k;
    case SDLK_LEFT:
      return Key::left;
    case SDLK_RIGHT:
      return Key::right;
    case SDLK_HOME:
      return Key::home;
    case SDLK_END:
      return Key::end;
    case SDLK_DELETE:
      return Key::del;
    case SDLK_UP:
      return Key::up;
    case SDLK_DOWN:
      return Key::down;
    case SDLK_SPACE:
      return Key::space;
    case SDLK_d:
      return Key::d;
    case SDLK_m:
      return Key::m;
    case SDLK_1:
    case SDLK_KP_1:
      return Key::digit_1;
    case SDLK_2:
    case SDLK_KP_2:
      return Key::digit_2;
    case SDLK_3:
    case SDLK_KP_3:
      return Key::digit_3;
    case SDLK_4:
    case SDLK_KP_4:
      return Key::digit_4;
    default:
      return std::nullopt;
  }
}

void SdlInput::pointer_down(double x, double y, bool secondary, InputState& in, TextDialog& dialog,
                            const SdlRuntime& runtime) {
  in.pointer_x = x, in.pointer_y = y;
  if (dialog.is_open()) {
    // A count rather than a flag: two buttons or fingers pressed over the dialog raise it to 2,
    // and both releases must be taken off again.
    ++swallowed_;
    dialog.press(x, y, runtime.width(), runtime.height());
    return;
  }
  in.pressed = in.held = true;
  // A right press counts as an ordinary press too; this flag only adds which button it was.
  if (secondary) in.right_pressed = true;
}

void SdlInput::pointer_up(double x, double y, InputState& in) {
  in.pointer_x = x, in.pointer_y = y;
  // The count decides here, not whether the dialog is open now. A press made before the dialog
  // opened therefore still gets its release, and `held` does not stick.
  if (swallowed_ > 0) {
    --swallowed_;
    return;
  }
  in.released = true;
  in.held = false;
}

// Outcome's flags are only ever set here, so one Outcome can gather several events. The same goes
// for `pressed`, `released` and `key_pressed`: nothing in this class clears them.
void SdlInput::handle(const SDL_Event& e, InputState& in, TextDialog& dialog,
                      const SdlRuntime& runtime, Outcome& out) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED)
        out.resized = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      out.images_lost = true;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touch comes as finger events
      // Mouse events come in window coordinates, the game works in pixels: at a ratio of 2, x =
      // 300 becomes 600.
      in.pointer_x = e.motion.x * runtime.pixel_ratio_x();
      in.pointer_y = e.motion.y * runtime.pixel_ratio_y();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse button; without this check one tap would press
      // twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      pointer_down(e.button.x * runtime.pixel_ratio_x(), e.button.y * runtime.pixel_ratio_y(),
                   e.button.button == SDL_BUTTON_RIGHT, in, dialog, runtime);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      pointer_up(e.button.x * runtime.pixel_ratio_x(), e.button.y * runtime.pixel_ratio_y(), in);
      break;
    case SDL_FINGERDOWN:
      // Finger positions are fractions of the window, so they are multiplied by its size in
      // pixels: 0.5 of a width of 1920 is 960. No pixel ratio applies.
      pointer_down(e.tfinger.x * runtime.width(), e.tfinger.y * runtime.height(), false, in, dialog,
                   runtime);
      break;
    case SDL_FINGERMOTION:
      in.pointer_x = e.tfinger.x * runtime.width();
      in.pointer_y = e.tfinger.y * runtime.height();
      break;
    case SDL_FINGERUP:
      pointer_up(e.tfinger.x * runtime.width(), e.tfinger.y * runtime.height(), in);
      break;
    case SDL_TEXTINPUT:
      if (dialog.is_open()) dialog.type_text(e.text.text);
      break;
    case SDL_KEYDOWN: {
      const auto key = key_from_sdl(e.key.keysym.sym);
      if (!key) break;
      if (dialog.is_open()) {
        dialog.press_key(*key);  // editing keys repeat while held
        break;
      }
      // Repeats are dropped after the dialog's turn, so a key held down gives the game a single
      // `key_pressed`.
      if (e.key.repeat) break;
      in.key_pressed[static_cast<int>(*key)] = true;
      in.key_held[static_cast<int>(*key)] = true;
      break;
    }
    case SDL_KEYUP:
      // Not held back while the dialog is open: a key that went down before it opened would
      // otherwise stay held.
      if (const auto key = key_from_sdl(e.key.keysym.sym))
        in.key_held[static_cast<int>(*key)] = false;
      break;
    default:
      break;
  }
}

void SdlInput::follow_dialog(const TextDialog& dialog) {
  // SDL is called only when the dialog's state has changed, so this can run as often as wanted.
  if (dialog.is_open() == text_input_) return;
  text_input_ = dialog.is_open();
  if (text_input_)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace pesten
