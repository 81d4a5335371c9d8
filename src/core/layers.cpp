// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layers.h"

#include <algorithm>

namespace pesten {

void AppBar::set_enabled(bool on) {
  enabled_ = on;
  // Turning the bar on does not show it; that takes a later show().
  if (!on) shown_ = false;
}

int AppBar::add(AppBarButton button) {
  // Replaces whatever handle the caller filled in.
  button.handle = next_handle_++;
  buttons_.push_back(std::move(button));
  return buttons_.back().handle;
}

void AppBar::remove(std::optional<int> handle) {
  if (!handle) return;
  std::erase_if(buttons_, [&](const AppBarButton& b) { return b.handle == *handle; });
}

// The pointer lasts only until a button is added or removed.
const AppBarButton* AppBar::find(int handle) const {
  for (const AppBarButton& b : buttons_)
    if (b.handle == handle) return &b;
  return nullptr;
}

}  // namespace pesten
