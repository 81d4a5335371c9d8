// SPDX-License-Identifier: GPL-3.0-or-later
// The verbs that open one object's screen from another's: the app bar's Help and Home, and
// Backspace or Escape at the table. The frame lies above every object, so it owns them, and
// lends the bar's to the platform's layers.
#include "frame/screens.h"

#include "core/game.h"
#include "core/layers.h"
#include "help/help.h"
#include "menu/menu.h"

namespace pesten {

void lend_screen_actions(Game& g) {
  g.layers.screens = {open_manual, return_home, menu_background, menu_deck};
}

void open_manual(Game& g) {
  // Turning the bar off and on closes it, so it does not cover the rules screen.
  g.layers.app_bar.set_enabled(false);
  g.layers.app_bar.set_enabled(true);
  if (!g.help) create_help(g);
}

void return_home(Game& g) {
  g.destroy_all_but_window();
  // The score board's fireworks do not follow the player to the menu.
  g.particles.clear();
  // The savegame stays: the deal under way resumes at the next start.
  create_menu(g);
}

void table_backspace(Game& g) {
  if (overlay_holds(g, Screen::table)) return;
  open_in_game_menu(g);
}

}  // namespace pesten
