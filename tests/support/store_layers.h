// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the platform's own layers in tests: the app bar's buttons, clicks on them and
// on the settings pane.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/metrics.h"
#include "shell/layers.h"
#include "support/test_game.h"
#include "window/window.h"

namespace pesten::testing {

// The button in one of window's app bar slots; null when the slot holds none.
inline const AppBarButton* bar_button(const Game& g, int slot) {
  const auto& handle = g.window->ab_element[slot];
  return handle ? g.layers.app_bar.find(*handle) : nullptr;
}

inline std::vector<std::string> bar_labels(const Game& g) {
  std::vector<std::string> labels;
  for (const AppBarButton& b : g.layers.app_bar.buttons()) labels.push_back(b.label);
  return labels;
}

// A press in one frame and its release in the next, at (x, y).
inline void click(TestGame& t, double x, double y) {
  t.press(x, y);
  t.frame();
  t.release(x, y);
  t.frame();
}

inline void right_click(TestGame& t) {
  t.game.input.right_pressed = true;
  t.frame();
}

// Shows the bar if needed and clicks the button in `slot`.
inline void click_bar_button(TestGame& t, int slot) {
  if (!t.game.layers.app_bar.shown()) right_click(t);
  const int handle = *t.game.window->ab_element[slot];
  for (const ButtonBox& b : app_bar_layout(t.game.layers.app_bar, metrics(t.game)))
    if (b.handle == handle) click(t, (b.box.x1 + b.box.x2) / 2, (b.box.y1 + b.box.y2) / 2);
}

// Opens the settings pane and clicks the entry with this label.
inline void choose_setting(TestGame& t, const std::string& label) {
  if (!t.game.layers.settings.open) {
    t.key(Key::f2);
    t.frame();
  }
  const auto& entries = t.game.layers.settings.entries;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (entries[i].label != label) continue;
    const Rect b = settings_entry_box(metrics(t.game), i);
    click(t, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
  }
}

}  // namespace pesten::testing
