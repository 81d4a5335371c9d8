// Handlers still to be built; each moves to its own file when it is.
#include "app/autoplay.h"
#include "app/game.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "menu/menu.h"
#include "table/gameplay.h"

namespace pesten {

Gamecontrol& create_gamecontrol(Game& g) {
  g.destroy(g.gamecontrol);
  g.gamecontrol = std::make_unique<Gamecontrol>();
  return *g.gamecontrol;
}

// Until the match controller is built: deal once, and end the match when the deal ends.
void gamecontrol_begin_step(Game& g) {
  Gamecontrol& c = *g.gamecontrol;
  if (c.start) {
    create_gameplay(g);
    c.start = 0;
    return;
  }
  if (g.gameplay && g.gameplay->end_game) {
    g.destroy(g.gameplay);
    g.destroy(g.gamecontrol);
    open_main_menu(g);
  }
}

ScoreBoard& create_score_board(Game& g) {
  g.destroy(g.score_board);
  g.score_board = std::make_unique<ScoreBoard>();
  return *g.score_board;
}

void score_board_step(Game&) {}

bool autoplay_score_board(const Game&, AutoplayState&, InputState&) {
  return false;
}

}  // namespace pesten
