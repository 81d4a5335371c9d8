// Handlers still to be built; each moves to its own file when it is.
#include "app/game.h"
#include "menu/menu.h"
#include "storage/savegame.h"

namespace pesten {

bool savegame_exists(Game& g) {
  g.ini.open();
  return g.ini.section_exists("savegame");
}
void save_gameplay(Game&) {}
bool load_gameplay(Game&) {
  return false;
}
void delete_gameplay(Game& g) {
  g.ini.open();
  g.ini.delete_section("savegame");
  g.ini.close();
}
Card number_to_card(int number, int position) {
  if (number > 52) return create_card(number - 43, kJoker, position);
  return create_card(number / 13, number % 13 + 1, position);
}
int card_to_number(const Card& c) {
  if (c.card_value == kJoker) return 52 + c.card_colour - 9;
  return c.card_colour * 13 + c.card_value - 1;
}

void menu_dialog_result(Game&, const DialogResult&) {}

}  // namespace pesten
