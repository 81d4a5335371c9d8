// SPDX-License-Identifier: GPL-3.0-or-later
// An asynchronous text-input dialog. Its answer arrives later as a DialogResult that the loop
// hands to the menu.
#pragma once

#include <optional>
#include <string>

namespace pesten {

using DialogHandle = int;
inline constexpr DialogHandle kNoDialog = -1;

struct DialogResult {
  DialogHandle handle = kNoDialog;
  bool confirmed = false;
  std::string text;
};

class Dialog {
 public:
  virtual ~Dialog() = default;
  // Opens the dialog ("#" in the prompt starts a new line) and returns its handle.
  virtual DialogHandle open(const std::string& prompt, const std::string& default_text) = 0;
  virtual bool is_open() const = 0;
  // The answer, once the player has confirmed or cancelled; taken once.
  virtual std::optional<DialogResult> take_result() = 0;
  // Draws the open dialog over everything in a window of w x h pixels; does nothing when none
  // is open.
  virtual void draw(class Draw& draw, int w, int h) = 0;
};

}  // namespace pesten
