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
