// Handlers still to be built; each moves to its own file when it is.
#include "app/autoplay.h"
#include "app/game.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"

namespace pesten {

Gamecontrol& create_gamecontrol(Game& g) {
  g.destroy(g.gamecontrol);
  g.gamecontrol = std::make_unique<Gamecontrol>();
  return *g.gamecontrol;
}

void gamecontrol_begin_step(Game&) {}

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
