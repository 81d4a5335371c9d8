// Handlers still to be built; each moves to its own file when it is.
#include "app/game.h"
#include "menu/menu.h"

namespace pesten {

// The menu's openers for the settings charm, until the menu pages are built.
namespace {
void open_menu_page(Game& g, int page) {
  if (!g.menu) {
    create_menu(g);
    g.menu->in_game = 1;
  }
  g.menu->menu_id = g.menu->menu_goto_id = page;
}
}  // namespace
void menu_background(Game& g) {
  open_menu_page(g, 4);
}
void menu_deck(Game& g) {
  open_menu_page(g, 6);
}

}  // namespace pesten
