// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/start_match.h"
#include "menu/menu.h"
#include "support/match_setup.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::end_deal;
using testing::name_seats;

// Drives a match from its start through deal and score board to the next deal or the menu, by
// calling gamecontrol_begin_step directly with no frames run. The helpers depend on that order:
// start makes the deal and gives the seats known names, finish turns a set of points into a score
// board, and dismiss lets the match go on or end. They share one Game, which owns the board that
// finish returns, so that reference is good only until the dismissal. The last test leaves the
// fixture aside and checks the drawn seat names alone.
class MatchFlow : public ::testing::Test {
 protected:
  void SetUp() override { create_window(g); }

  void start(MatchKind kind, int players = 4, int rounds = 1) {
    start_match(g, kind, players, rounds);
    gamecontrol_begin_step(g);
    ASSERT_TRUE(g.gameplay);
    // Comes after the step, so that these names replace the ones the match start gave the seats
    // and the tests can expect fixed text.
    name_seats(g, {"You", "Mary", "Tim", "Alan", "Nancy"});
  }

  // Ends the deal with these points and scores it; returns the board.
  ScoreBoard& finish(const std::vector<int>& points) {
    end_deal(g, points);
    gamecontrol_begin_step(g);
    EXPECT_TRUE(g.score_board);
    return *g.score_board;
  }

  void dismiss() {
    // Sets the flag by hand, so no test here has to run the board's own waiting time and click.
    g.score_board->done = 1;
    gamecontrol_begin_step(g);
  }

  testing::TestGame tg;
  // Refers into tg, so tg has to be declared first.
  Game& g = tg.game;
};

TEST_F(MatchFlow, StartNamesTheSeatsAndDealsWithTheMatchSettings) {
  start_match(g, MatchKind::custom, 3, 2);
  gamecontrol_begin_step(g);
  ASSERT_TRUE(g.gameplay);
  EXPECT_EQ(g.gamecontrol->start, 0);
  EXPECT_EQ(g.gameplay->player_count, 3);
  EXPECT_EQ(g.gameplay->game_cards, 6);
  EXPECT_EQ(g.gameplay->player_name, g.gamecontrol->player_name);
  EXPECT_EQ(g.gamecontrol->player_name[0], "You");
  // Nothing more happens while the deal runs.
  Gameplay* deal = g.gameplay.get();
  gamecontrol_begin_step(g);
  // The same address means the second step left the running deal alone instead of dealing a new
  // one.
  EXPECT_EQ(g.gameplay.get(), deal);
  EXPECT_FALSE(g.score_board);
}

TEST_F(MatchFlow, RankingListsSeatsByPointsAndTheBoardShowsThem) {
  start(MatchKind::quick);
  // Mary has 10 and Tim 20; You and Alan tie at 30 and keep their seat order. The two unused rows
  // read "Player".
  ScoreBoard& b = finish({30, 10, 20, 30});
  EXPECT_EQ(b.player_total, 4);
  EXPECT_EQ(b.name, (std::array<std::string, 6>{"Mary", "Tim", "You", "Alan", "Player", "Player"}));
  EXPECT_EQ((std::vector<int>(b.point.begin(), b.point.begin() + 4)),
            (std::vector<int>{10, 20, 30, 30}));
  EXPECT_EQ(b.alt_text, "");
  // Sharing the highest score in a quick game is no win, but it does not set lose either.
  EXPECT_EQ(b.win, 0);
  EXPECT_EQ(b.lose, 0);
}

TEST_F(MatchFlow, QuickGameOutcomes) {
  struct Case {
    std::vector<int> points;
    int win;
  };
  // The last case has seats 1 and 2 tied at 0: sharing the lowest score still wins.
  const Case cases[] = {{{0, 10, 20, 30}, 1}, {{12, 0, 20, 30}, 0}, {{0, 0, 14, 3}, 1}};
  for (const Case& c : cases) {
    start(MatchKind::quick);
    ScoreBoard& b = finish(c.points);
    EXPECT_EQ(b.win, c.win);
    EXPECT_EQ(b.lose, 0);
    EXPECT_EQ(b.alt_text, "");
    // The board of the only deal leads back to the menu.
    dismiss();
    EXPECT_FALSE(g.gamecontrol);
    EXPECT_FALSE(g.gameplay);
    EXPECT_FALSE(g.score_board);
    ASSERT_TRUE(g.menu);
    EXPECT_EQ(g.menu->menu_id, 0);
    // Removed so that the next pass can only find a menu its own match has opened.
    g.destroy(g.menu);
  }
}

TEST_F(MatchFlow, TheBoardWaitsForItsDismissal) {
  start(MatchKind::quick);
  ScoreBoard* b = &finish({5, 10, 20, 30});
  for (int i = 0; i < 3; ++i) gamecontrol_begin_step(g);
  EXPECT_EQ(g.score_board.get(), b);
  // Adding the points again on each of the three extra steps would give 20.
  EXPECT_EQ(g.gamecontrol->points[0], 5);  // scored once
}

TEST_F(MatchFlow, CustomGameOfThreeDealsSumsThePoints) {
  start(MatchKind::custom, 3, 3);
  ScoreBoard* b = &finish({10, 0, 20});
  EXPECT_EQ(b->alt_text, "SCORE AFTER ROUND 1 OF 3");
  EXPECT_EQ(b->win + b->lose, 0);
  dismiss();
  ASSERT_TRUE(g.gameplay);
  EXPECT_FALSE(g.score_board);
  EXPECT_EQ(g.gamecontrol->game_round_current, 2);
  EXPECT_EQ(g.gameplay->player_name[1], "Mary");
  EXPECT_EQ(g.gameplay->game_cards, 6);

  b = &finish({0, 30, 2});
  EXPECT_EQ(b->alt_text, "SCORE AFTER ROUND 2 OF 3");
  EXPECT_EQ(b->win + b->lose, 0);
  dismiss();

  // Cumulative 10, 30, 22 after two deals: seat 1 wins on the total alone.
  b = &finish({20, 0, 0});
  // The third deal makes the totals 30, 30 and 22. Tim leads, and You stands before Mary because
  // the earlier seat goes first on a tie.
  EXPECT_EQ(b->alt_text, "FINAL SCORE");
  EXPECT_EQ(b->name[0], "Tim");
  EXPECT_EQ(b->point[0], 22);
  EXPECT_EQ(b->name[1], "You");
  EXPECT_EQ(b->point[1], 30);
  EXPECT_EQ(b->win, 0);  // 30 against Tim's 22
  dismiss();
  EXPECT_FALSE(g.gamecontrol);
  EXPECT_TRUE(g.menu);
}

TEST_F(MatchFlow, CustomGameWinIsDecidedByTheTotal) {
  start(MatchKind::custom, 2, 2);
  finish({40, 0});
  dismiss();
  ScoreBoard& b = finish({0, 40});  // 40 each: a tie for the lowest wins
  EXPECT_EQ(b.alt_text, "FINAL SCORE");
  EXPECT_EQ(b.win, 1);
}

TEST_F(MatchFlow, EliminationWithoutSeatOneLast) {
  // The helper passes its default of one round, yet the match runs three deals, with 4, 3 and 2
  // seats. The hand grows by a card as each seat leaves: 5, 6, 7.
  start(MatchKind::elimination);
  EXPECT_EQ(g.gameplay->game_cards, 5);
  // Mary (seat 2) has as many points as Alan (seat 4): the later seat drops out.
  ScoreBoard* b = &finish({10, 30, 0, 30});
  EXPECT_EQ(b->alt_text, "ALAN DROPS OUT!");
  EXPECT_EQ(b->name[3], "Alan");
  EXPECT_EQ(b->win + b->lose, 0);
  // The points are already back to zero while the board still shows them, so the next deal starts
  // from nothing.
  EXPECT_EQ(g.gamecontrol->points, (std::array<int, 6>{}));
  dismiss();
  ASSERT_TRUE(g.gameplay);
  EXPECT_EQ(g.gameplay->player_count, 3);
  EXPECT_EQ(g.gameplay->game_cards, 6);
  // Alan's name stays in the fourth slot although he is out; player_count, now 3, says which slots
  // are seats.
  EXPECT_EQ(g.gameplay->player_name,
            (std::array<std::string, 6>{"You", "Mary", "Tim", "Alan", "", ""}));

  // The points shown are this deal's only.
  b = &finish({4, 0, 8});
  EXPECT_EQ(b->alt_text, "TIM DROPS OUT!");
  EXPECT_EQ(b->point[2], 8);
  dismiss();
  EXPECT_EQ(g.gameplay->player_count, 2);
  EXPECT_EQ(g.gameplay->game_cards, 7);
  EXPECT_EQ(g.gameplay->player_name[1], "Mary");

  b = &finish({3, 9});
  EXPECT_EQ(b->alt_text, "MARY DROPS OUT!");
  EXPECT_EQ(b->win, 1);
  EXPECT_EQ(b->lose, 0);
  dismiss();
  EXPECT_FALSE(g.gamecontrol);
  EXPECT_TRUE(g.menu);
}

TEST_F(MatchFlow, EliminationWithSeatOneLastEndsTheMatchAtOnce) {
  // Seat 1 comes last once in the first deal and once in the second, after Mary has dropped out of
  // a deal that seat 1 survived.
  for (int deal : {1, 2}) {
    start(MatchKind::elimination);
    if (deal == 2) {
      finish({0, 30, 5, 10});
      dismiss();
    }
    ScoreBoard& b = deal == 1 ? finish({40, 0, 10, 39}) : finish({40, 0, 10});
    EXPECT_EQ(b.alt_text, "");
    EXPECT_EQ(b.lose, 1);
    EXPECT_EQ(b.win, 0);
    // Puts live sparks on the screen, so that the count of zero below shows the end of the match
    // clearing them.
    tg.fireworks.firework(1, 1, kRed);
    dismiss();
    EXPECT_FALSE(g.gamecontrol);
    EXPECT_FALSE(g.gameplay);
    EXPECT_TRUE(g.menu);
    EXPECT_EQ(tg.fireworks.live(), 0u);
    g.destroy(g.menu);
  }
}

TEST_F(MatchFlow, AnEmptyHandRanksFirstBehindEarlierSeatsWithNothing) {
  start(MatchKind::elimination);
  // Seats 1 and 3 tie at 0 and rank in seat order, then Alan with 2 and Mary with 14.
  ScoreBoard& b = finish({0, 14, 0, 2});
  EXPECT_EQ(b.name[0], "You");
  EXPECT_EQ(b.name[1], "Tim");
  EXPECT_EQ(b.name[3], "Mary");
  EXPECT_EQ(b.alt_text, "MARY DROPS OUT!");
}

TEST_F(MatchFlow, TheEndOfAMatchReusesAnOpenInGameMenu) {
  start(MatchKind::quick);
  finish({0, 2, 3, 4});
  Menu& in_game = create_menu(g);
  in_game.in_game = 1;
  dismiss();
  // Compares addresses: a menu newly made in place of the open one would fail here.
  EXPECT_EQ(g.menu.get(), &in_game);
}

TEST(SeatNames, DistinctFromEachOtherAndFromThePlayer) {
  for (const std::string player : {"Mary", "Edward", "You", ""}) {
    testing::TestGame tg;
    Game& g = tg.game;
    create_window(g).player_name = player;
    for (int players = 2; players <= 6; ++players) {
      create_gamecontrol(g).game_players = players;
      // Draws many times over the same gamecontrol, so a clash that turns up only in some draws,
      // or a name left from the draw before, has a chance to show.
      for (int draw = 0; draw < 50; ++draw) {
        set_player_names(g);
        const auto& names = g.gamecontrol->player_name;
        EXPECT_EQ(names[0], player);
        for (int i = 1; i < players; ++i) {
          EXPECT_FALSE(names[i].empty());
          // Starts at seat 0, so the player's own name is compared too.
          for (int j = 0; j < i; ++j) EXPECT_NE(names[i], names[j]);
        }
        for (int i = players; i < 6; ++i) EXPECT_EQ(names[i], "");
      }
    }
  }
}

}  // namespace
}  // namespace pesten
