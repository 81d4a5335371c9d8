#include "platform/text_dialog.h"

#include "platform/draw.h"

namespace pesten {

DialogHandle TextDialog::open(const std::string& prompt, const std::string& default_text) {
  open_ = true;
  handle_ = next_handle_++;
  prompt_ = prompt;
  text_ = default_text;
  result_.reset();
  return handle_;
}

void TextDialog::answer(bool confirmed, const std::string& text) {
  if (!open_) return;
  open_ = false;
  result_ = DialogResult{handle_, confirmed, text};
}

std::optional<DialogResult> TextDialog::take_result() {
  auto r = std::move(result_);
  result_.reset();
  return r;
}

void TextDialog::draw(Draw&) {}
void TextDialog::type_text(const std::string& utf8) {
  if (open_) text_ += utf8;
}
void TextDialog::press_key(Key k) {
  if (!open_) return;
  if (k == Key::enter) answer(true, text_);
  if (k == Key::escape) answer(false, text_);
}
void TextDialog::press(double, double, int, int) {}

}  // namespace pesten
