// Backspace at the table opens the in-game menu, at any moment of the deal.
#include "app/game.h"
#include "menu/menu.h"
#include "table/gameplay.h"
#include "table/table_constants.h"

namespace pesten {

void gameplay_key_backspace(Game& g) {
  if (g.help || g.menu) return;
  Menu& m = create_menu(g);
  m.in_game = 1;
  m.menu_id = m.menu_goto_id = kInGamePage;
  // Past the title's delay, so the page opens at once.
  m.time = kInGameMenuTime;
}

}  // namespace pesten
