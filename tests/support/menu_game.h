// SPDX-License-Identifier: GPL-3.0-or-later
// A windowless game with the settings object and a menu at hand, for the menu's tests.
#pragma once

#include <string>

#include "core/metrics.h"
#include "menu/menu.h"
#include "menu/menu_layout.h"
#include "support/test_game.h"
#include "window/window.h"

namespace pesten::testing {

struct MenuGame : TestGame {
  explicit MenuGame(int w = 800, int h = 480, PlatformKind kind = PlatformKind::desktop);

  Window& window() { return *game.window; }
  Menu& menu() { return *game.menu; }
  // A menu showing `page`, settled and ready for a selection.
  Menu& settled_menu(int page, int in_game = 0);
  // Releases the pointer over a target and runs the frame.
  void click(int code);
  MenuPoint centre(int code) const;
  int clicks() const { return audio.plays(SoundId::interface_click); }
  // Frames until the page is settled (at most `limit`); -1 if it never settles.
  int frames_until_settled(int limit = 200);
};

}  // namespace pesten::testing
