// Backspace at the table opens the in-game menu, at any moment of the deal.
#include "core/game.h"
#include "menu/menu.h"
#include "table/gameplay.h"

namespace pesten {

void gameplay_key_backspace(Game& g) {
  if (g.help || g.menu) return;
  open_in_game_menu(g);
}

}  // namespace pesten
