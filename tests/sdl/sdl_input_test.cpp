// SPDX-License-Identifier: GPL-3.0-or-later
// SDL events into the frame's input and the name dialog.
#include "platform/sdl/sdl_input.h"

#include <cstring>

#include "platform/sdl/sdl_runtime.h"
#include "sdl/sdl_fixture.h"

namespace pesten::testing {
namespace {

// Feeds hand-made SDL events to SdlInput and checks where each one ends up: in the frame's
// InputState, in the name dialog, or in the outcome. All three last through a test, so later
// checks build on earlier events. next_frame marks the frame boundary, where presses end but holds
// remain.
class SdlInputTest : public SdlDrawTest {
 protected:
  void SetUp() override {
    SdlDrawTest::SetUp();
    // Built on the drawing layer, so the base SetUp must have run.
    runtime_ = std::make_unique<SdlRuntime>(window_, renderer_, *draw_, PlatformKind::desktop,
                                            assets_.path());
  }
  void TearDown() override {
    // The runtime was given *draw_, so it goes before the base TearDown frees that layer.
    runtime_.reset();
    SdlDrawTest::TearDown();
  }
  void send(const SDL_Event& e) { input_.handle(e, in_, dialog_, *runtime_, outcome_); }
  void button(Uint32 type, Uint8 which, int x, int y) {
    // Zeroed first, so the fields not set below have known values.
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x, e.button.y = y;
    send(e);
  }
  void key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    send(e);
  }
  void next_frame() { in_.begin_frame(); }

  std::unique_ptr<SdlRuntime> runtime_;
  SdlInput input_;
  InputState in_;
  TextDialog dialog_;
  SdlInput::Outcome outcome_;
};

TEST_F(SdlInputTest, ButtonsAndTouchActAsThePointer) {
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  EXPECT_TRUE(in_.pressed && in_.held);
  EXPECT_FALSE(in_.right_pressed);
  // Mouse events come in window units and the pointer is in pixels: at a ratio of 2, x = 10 would
  // become 20.
  EXPECT_EQ(in_.pointer_x, 10 * runtime_->pixel_ratio_x());
  next_frame();
  EXPECT_TRUE(in_.held);  // held until released
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 20);
  EXPECT_TRUE(in_.released && !in_.held);
  next_frame();
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
  // The right button counts as a general press too; right_pressed tells it apart.
  EXPECT_TRUE(in_.pressed && in_.right_pressed);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 5);
  next_frame();

  SDL_Event touch{};
  touch.type = SDL_FINGERDOWN;
  // SDL gives finger positions as fractions of the window, so these mean half the width and a
  // quarter of the height, with no pixel ratio applied.
  touch.tfinger.x = 0.5f, touch.tfinger.y = 0.25f;
  send(touch);
  EXPECT_TRUE(in_.pressed && in_.held);
  EXPECT_DOUBLE_EQ(in_.pointer_x, runtime_->width() / 2.0);
  EXPECT_DOUBLE_EQ(in_.pointer_y, runtime_->height() / 4.0);
  touch.type = SDL_FINGERUP;
  send(touch);
  EXPECT_TRUE(in_.released && !in_.held);
}

TEST_F(SdlInputTest, KeysPressOnceAndStayHeldTheBackKeyIsBackspace) {
  key(SDL_KEYDOWN, SDLK_F5);
  EXPECT_TRUE(in_.key_press(Key::f5) && in_.key_down(Key::f5));
  next_frame();
  key(SDL_KEYDOWN, SDLK_F5, true);  // the keyboard's repeat is no new press
  EXPECT_FALSE(in_.key_press(Key::f5));
  EXPECT_TRUE(in_.key_down(Key::f5));
  key(SDL_KEYUP, SDLK_F5);
  EXPECT_FALSE(in_.key_down(Key::f5));
  key(SDL_KEYDOWN, SDLK_AC_BACK);
  EXPECT_TRUE(in_.key_press(Key::backspace));
  // Nothing is expected of it except that handle gets through it.
  key(SDL_KEYDOWN, SDLK_q);  // a key the game does not read
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  send(quit);
  // A request to quit is reported in the outcome, apart from the frame's input.
  EXPECT_TRUE(outcome_.quit);
}

TEST_F(SdlInputTest, OpenDialogTakesTypingKeysAndPresses) {
  dialog_.open("#What is your name?#", "");
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL sends typed text as UTF-8; the last letter takes two bytes and must arrive whole.
  std::strcpy(text.text.text, "Jos\xc3\xa9");
  send(text);
  EXPECT_EQ(dialog_.text(), "Jos\xc3\xa9");
  key(SDL_KEYDOWN, SDLK_BACKSPACE);
  EXPECT_FALSE(in_.key_press(Key::backspace));  // the table never sees it
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 30);
  EXPECT_FALSE(in_.pressed);
  // Return closes the dialog while the mouse button is still down, which sets up the stray release
  // below.
  key(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_FALSE(dialog_.is_open());
  // The release of the press the dialog took is not a click on what lies below.
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 30);
  EXPECT_FALSE(in_.released);
  // Only the one release was swallowed: with the dialog closed, the next click reaches the table.
  // Both flags stand together because no next_frame comes between.
  button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 30);
  button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 30);
  EXPECT_TRUE(in_.pressed && in_.released);
}

}  // namespace
}  // namespace pesten::testing
