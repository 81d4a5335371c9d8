// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/gamecontrol.h"

#include "core/game.h"
#include "match/score_board.h"
#include "match/scoring.h"
#include "menu/menu.h"
#include "table/gameplay.h"

namespace pesten {
namespace {

// The board has been dismissed: the next deal, or the end of the match.
// The same quick game again: its deal from its number, the same seat first, no points yet.
void play_deal_again(Game& g) {
  Gamecontrol& c = *g.gamecontrol;
  c.replay_deal = g.score_board->deal_number;
  c.replay_first_player = g.gameplay->first_player;
  c.points.fill(0);
  c.game_round_current = 1;
  c.counted = false;
  g.destroy(g.gameplay);
  g.destroy(g.score_board);
  g.particles.clear();  // the board's fireworks
  create_gameplay(g);
}

void dismiss_board(Game& g) {
  if (g.score_board->replay) {
    play_deal_again(g);
    return;
  }
  const int lose = g.score_board->lose;
  g.destroy(g.gameplay);
  g.destroy(g.score_board);
  if (!go_to_next_deal(*g.gamecontrol, lose)) {
    g.destroy(g.gamecontrol);
    open_main_menu(g);
    g.particles.clear();  // the board's fireworks
    return;
  }
  create_gameplay(g);
}

}  // namespace

bool go_to_next_deal(Gamecontrol& c, bool lost) {
  // A deal needs two seats; an elimination that has run out of them is over too.
  if (c.game_round_current >= c.game_round_total || lost || c.game_players < 2) return false;
  ++c.game_round_current;
  return true;
}

Gamecontrol& create_gamecontrol(Game& g) {
  g.destroy(g.gamecontrol);
  g.gamecontrol = std::make_unique<Gamecontrol>();
  return *g.gamecontrol;
}

void gamecontrol_begin_step(Game& g) {
  Gamecontrol& c = *g.gamecontrol;
  if (c.start) {
    set_player_names(g);
    create_gameplay(g);
    c.start = 0;
    return;
  }
  if (!g.gameplay || !g.gameplay->end_game) return;
  if (!g.score_board)
    score_deal(g);
  else if (g.score_board->done)
    dismiss_board(g);
}

}  // namespace pesten
