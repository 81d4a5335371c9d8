// Handlers still to be built; each moves to its own file when it is.
#include "app/autoplay.h"
#include "app/game.h"
#include "menu/help.h"
#include "menu/menu.h"

namespace pesten {

Menu& create_menu(Game& g) {
  g.destroy(g.menu);
  g.random.reseed();
  g.menu = std::make_unique<Menu>();
  return *g.menu;
}
Menu& open_main_menu(Game& g) {
  return g.menu ? *g.menu : create_menu(g);
}
void menu_begin_step(Game&) {}
void menu_step(Game&) {}
void menu_draw(Game&) {}

Help& create_help(Game& g) {
  g.destroy(g.help);
  g.help = std::make_unique<Help>();
  return *g.help;
}
void help_step(Game&) {}
void help_draw(Game&) {}
void help_key_backspace(Game&) {}

bool autoplay_menu(const Game&, AutoplayState&, InputState&) {
  return false;
}

}  // namespace pesten
