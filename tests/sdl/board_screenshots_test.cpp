// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the score boards, the suit chooser, the rules screen and the statistics at
// every window size a player may have, drawn by the real renderer into the build folder's
// screenshots/ for people to look at. Their layout is checked in board_layout_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "frame/screens.h"
#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/score_board_timing.h"
#include "match/start_match.h"
#include "menu/menu.h"
#include "menu/menu_pages.h"
#include "sdl/sdl_game.h"
#include "support/match_setup.h"
#include "table/gameplay.h"

namespace pesten::testing {
namespace {

struct Size {
  int w, h;
};

const Size kSizes[] = {{320, 480},   {360, 640},   {800, 480},  {960, 540}, {1280, 720},
                       {1920, 1080}, {2560, 1440}, {400, 3000}, {3000, 400}};

class BoardShot : public SdlGameTest, public ::testing::WithParamInterface<Size> {
 protected:
  std::string size() const {
    return std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h);
  }
  void shot(const std::string& name) {
    draw_only();
    screenshot(name + "_" + size());
  }
  // A deal of `players` seats ended with these points, its board settled.
  ScoreBoard& board(MatchKind kind, int players, int rounds, const std::vector<int>& points) {
    open(GetParam().w, GetParam().h, 4);
    Gameplay& t = deal(kind, players, 6);
    g().gamecontrol->game_round_total = rounds;
    g().gamecontrol->game_round_current = rounds == 3 ? 2 : 1;
    name_seats(g(), {"Wilhelmina", "Anna", "Bram", "Cor#2", "Dirk"});
    end_deal(g(), points);
    t.cheat = 1;
    gamecontrol_begin_step(g());
    EXPECT_TRUE(g().score_board);
    ScoreBoard& b = *g().score_board;
    b.time = kBoardDismissTime + 30;
    b.zub1_scale = b.zub2_scale = 0.95;
    return b;
  }
};

TEST_P(BoardShot, ScoreBoards) {
  board(MatchKind::custom, 5, 3, {12, 30, 4, 41, 0});
  shot("board_five_seats");
  board(MatchKind::quick, 4, 1, {0, 14, 27, 45});
  shot("board_quick_win");
}

TEST_P(BoardShot, SuitChooser) {
  open(GetParam().w, GetParam().h, 5);
  Gameplay& t = deal(MatchKind::custom, 5, 6);
  name_seats(g(), {"Wilhelmina", "Anna", "Bram", "Cor#2", "Dirk"});
  t.current_player = 1;
  t.choose_colour = 1;
  shot("board_chooser");
}

TEST_P(BoardShot, RulesAndStatistics) {
  open(GetParam().w, GetParam().h);
  create_menu(g());
  frames(200);
  open_manual(g());
  frames(60);
  ASSERT_TRUE(g().help);
  for (int page : {1, 2}) {
    g().help->page = page;
    shot("board_rules_" + std::to_string(page));
  }
  g().destroy(g().help);
  g().menu->menu_id = g().menu->menu_goto_id = stats_page();
  frames(60);
  shot("board_statistics");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardShot, ::testing::ValuesIn(kSizes), [](const auto& info) {
  return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

}  // namespace
}  // namespace pesten::testing
