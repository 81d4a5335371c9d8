// SPDX-License-Identifier: GPL-3.0-or-later
// The name dialog: an in-window modal layer with a prompt, a text field, OK and Cancel.
// The loop feeds it typed text and keys; its answer is taken by the frame and handed to the
// menu.
#pragma once

#include <optional>
#include <string>

#include "core/dialog.h"
#include "core/types.h"

namespace pesten {

class TextDialog : public Dialog {
 public:
  DialogHandle open(const std::string& prompt, const std::string& default_text) override;
  bool is_open() const override { return open_; }
  std::optional<DialogResult> take_result() override;
  void draw(Draw& draw, int w, int h) override;

  // Answers the open dialog (as the player's OK or Cancel would); ignored when none is open.
  void answer(bool confirmed, const std::string& text);
  // Typing: text as the keyboard or input method delivers it (UTF-8), and editing keys
  // (Backspace, Delete, Left, Right, Home, End; Enter confirms, Escape cancels).
  void type_text(const std::string& utf8);
  void press_key(Key k);
  // A pointer press at (x, y) in a window of w x h pixels: OK, Cancel or the text field.
  void press(double x, double y, int w, int h);
  const std::string& text() const { return text_; }
  const std::string& prompt() const { return prompt_; }
  // Where the caret stands, in characters from the start of the text.
  std::size_t caret() const { return caret_; }

  // The dialog's parts in a window of w x h pixels; press() and draw() share them.
  struct Layout {
    double scale;
    Rect panel, field, ok, cancel;
    double prompt_y;
  };
  static Layout layout(int w, int h);

 private:
  void edited();

  bool open_ = false;
  DialogHandle handle_ = kNoDialog;
  DialogHandle next_handle_ = 1;
  std::string prompt_, text_;
  std::u32string chars_;   // the text as characters; text_ is its UTF-8
  std::size_t caret_ = 0;  // in characters
  std::size_t first_ = 0;  // first character shown when the text is wider than the field
  long blink_ = 0;         // frames drawn since the last edit
  std::optional<DialogResult> result_;
};

}  // namespace pesten
