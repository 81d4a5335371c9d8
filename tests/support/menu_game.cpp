// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/menu_game.h"

namespace pesten::testing {

MenuGame::MenuGame(int w, int h, PlatformKind kind) : TestGame(w, h, kind) {
  create_window(game);
  // Start from a still window: no background fading in from the settings load.
  game.window->background_switch.reset();
  game.window->current_deck_switch.reset();
}

// Equal page ids and a full fade are just what frames_until_settled() looks for, so it returns 0
// right after this.
Menu& MenuGame::settled_menu(int page, int in_game) {
  Menu& m = create_menu(game);
  m.menu_id = m.menu_goto_id = page;
  m.in_game = in_game;
  m.time = 100;
  m.menu_fade_in_perc = 100;
  return m;
}

MenuPoint MenuGame::centre(int code) const {
  return menu_target_centre(metrics(game), code);
}

void MenuGame::click(int code) {
  const MenuPoint c = centre(code);
  release(c.x, c.y);
  frame();
}

int MenuGame::frames_until_settled(int limit) {
  for (int i = 0; i < limit; ++i) {
    // The menu is looked up anew on each pass, so no reference is kept across a frame.
    const Menu& m = *game.menu;
    if (m.menu_goto_id == m.menu_id && m.menu_fade_in_perc >= 100) return i;
    frame();
  }
  return -1;
}

}  // namespace pesten::testing
