// Handlers still to be built; each moves to its own file when it is.
#include "app/game.h"
#include "app/window.h"
#include "match/score_board.h"
#include "table/gameplay.h"

namespace pesten {

void window_draw(Game&) {}
void gameplay_draw(Game&) {}
void score_board_draw(Game&) {}

}  // namespace pesten

#include "render/card_draw.h"

namespace pesten {

void draw_card(Game&, double, double, int, int, int) {}
void create_cards_surface(Game&) {}
void draw_card_pos(Game&, double, double, double, const Card&, bool, double) {}
std::string get_card_colour(Game&, int) {
  return "X";
}
std::string get_card_value(int value) {
  switch (value) {
    case 1:
      return "A";
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
  }
  return std::to_string(value);
}

}  // namespace pesten
