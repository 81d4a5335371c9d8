// Handlers still to be built; each moves to its own file when it is.
#include "app/game.h"
#include "render/seat_layout.h"

namespace pesten {

SeatVector seat_layout(int, int, int, int, int) {
  return {};
}
SeatVector set_player_drawing_coordinates(const Game&, int) {
  return {};
}
Point seat_card_centre(const SeatVector& v, int, int) {
  return {v.player_xx, v.player_yy};
}
void draw_player_names(Game&, double, double) {}

}  // namespace pesten
