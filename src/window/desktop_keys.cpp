// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's window keys: F5, F4 and F3 held set typical phone sizes, F1 held saves
// screenshots, F11 toggles fullscreen, M the sound.
#include "window/desktop_keys.h"

#include <filesystem>

#include "core/game.h"
#include "window/app_bar.h"
#include "window/window.h"

namespace pesten {
namespace {

struct SizeKey {
  Key key;
  int width, height;
};

// Portrait phone sizes to try the layout on.
constexpr SizeKey kSizeKeys[] = {{Key::f5, 320, 480}, {Key::f4, 450, 768}, {Key::f3, 480, 800}};

constexpr int kFirstScreenshot = 1000, kLastScreenshot = 9999;

}  // namespace

std::optional<std::string> free_screenshot_name(
    const std::function<bool(const std::string& name)>& taken) {
  for (int i = kFirstScreenshot; i <= kLastScreenshot; ++i) {
    std::string name = "scr" + std::to_string(i) + ".png";
    if (!taken(name)) return name;
  }
  return std::nullopt;
}

std::optional<std::string> free_screenshot_name(const std::string& dir) {
  return free_screenshot_name([&](const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(dir) / name, ec);
  });
}

void window_keys(Game& g) {
  if (g.runtime.kind() != PlatformKind::desktop) return;
  // Held keys act in every frame while they are down.
  for (const SizeKey& k : kSizeKeys) {
    if (!g.input.key_down(k.key)) continue;
    g.runtime.set_window_size(k.width, k.height);
    resize_window(g);
  }
  // Pressed, not held: one toggle per press. The window's new size arrives as a resize.
  if (g.input.key_press(Key::f11)) g.runtime.set_fullscreen(!g.runtime.fullscreen());
  if (g.input.key_press(Key::m)) audio_toggle_mute(g);
  if (g.input.key_down(Key::f1)) {
    // Beside game.ini; the image is the frame drawn last, before this frame's handlers.
    const std::string dir = g.runtime.data_dir();
    if (auto name = free_screenshot_name(dir)) g.draw.save_png(dir + "/" + *name);
  }
}

}  // namespace pesten
