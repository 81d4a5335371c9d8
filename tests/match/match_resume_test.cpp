// SPDX-License-Identifier: GPL-3.0-or-later
// A match of several deals closed between two deals: the next start goes on with its next
// deal, as the board's dismissal would have started it; a match that is over stays over.
#include <gtest/gtest.h>

#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/start_match.h"
#include "support/match_setup.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "window/window.h"

namespace pesten {
namespace {

using Names = std::array<std::string, 6>;
using Points = std::array<int, 6>;

// What a new deal of the match starts from.
struct NextDeal {
  int mode, round_current, round_total, players, start_cards;
  Names names;
  Points points;
};

NextDeal next_deal_of(const Game& g) {
  const Gamecontrol& c = *g.gamecontrol;
  return {c.game_mode,    c.game_round_current, c.game_round_total,
          c.game_players, c.start_cards,        c.player_name,
          c.points};
}

void expect_deal(const NextDeal& got, const NextDeal& want) {
  EXPECT_EQ(got.mode, want.mode);
  EXPECT_EQ(got.round_current, want.round_current);
  EXPECT_EQ(got.round_total, want.round_total);
  EXPECT_EQ(got.players, want.players);
  EXPECT_EQ(got.start_cards, want.start_cards);
  // Seats of the next deal; a name beyond them is one that has dropped out.
  for (int i = 0; i < want.players; ++i) {
    EXPECT_EQ(got.names[i], want.names[i]) << "seat " << i + 1;
    EXPECT_EQ(got.points[i], want.points[i]) << "seat " << i + 1;
  }
}

class MatchResume : public ::testing::Test {
 protected:
  void SetUp() override { create_window(g); }

  void start(MatchKind kind, int players, int rounds) {
    start_match(g, kind, players, rounds);
    tg.frame();
    ASSERT_TRUE(g.gameplay);
    testing::name_seats(g, {"You", "Mary", "Tim", "Alan"});
  }

  // Plays the deal out with each seat's hand worth these points: the table ends it itself,
  // as a hand empties, and the next frame shows the board.
  void play_out(const std::vector<int>& points) { testing::play_out(tg, points); }

  // The next deal of the unbroken match: the board dismissed and the dealing begun.
  void dismiss() {
    for (int i = 0; i < 200; ++i) tg.frame();  // until the board takes a click
    tg.release(400, 240);
    tg.frame();
    tg.frame();
  }

  // A fresh start of the game on the file as it is now.
  std::unique_ptr<testing::TestGame> restart() const {
    auto fresh = std::make_unique<testing::TestGame>();
    fresh->write_ini(tg.read_ini());
    init(fresh->game);
    return fresh;
  }

  // Closed now, the game starts again with the match's next deal, as the unbroken match
  // deals it after the board's dismissal: `want`.
  void expect_resumes_as(const NextDeal& want) {
    const auto fresh = restart();
    const Game& r = fresh->game;
    EXPECT_FALSE(r.menu);
    EXPECT_FALSE(r.score_board);
    ASSERT_TRUE(r.gamecontrol);
    ASSERT_TRUE(r.gameplay);
    EXPECT_EQ(r.gamecontrol->start, 0);
    expect_deal(next_deal_of(r), want);
    const Gameplay& t = *r.gameplay;
    EXPECT_EQ(t.game_start, 1) << "the next deal is dealt afresh";
    EXPECT_EQ(t.player_count, want.players);
    EXPECT_EQ(t.game_cards, want.start_cards);
    for (int i = 0; i < want.players; ++i) EXPECT_EQ(t.player_name[i], want.names[i]);
    EXPECT_EQ(t.message_text, "Game loaded...");
  }

  void expect_opens_the_menu() {
    const auto fresh = restart();
    EXPECT_TRUE(fresh->game.menu);
    EXPECT_FALSE(fresh->game.gamecontrol);
    EXPECT_FALSE(fresh->game.gameplay);
    EXPECT_EQ(tg.read_ini().find("[savegame_damaged]"), std::string::npos);
  }

  // Closed on the board, and again while the next deal is dealt, the game resumes that deal.
  void expect_kept_through_the_board(const NextDeal& want) {
    SCOPED_TRACE("closed on the board of deal " + std::to_string(want.round_current - 1));
    expect_resumes_as(want);
    dismiss();
    ASSERT_TRUE(g.gameplay);
    ASSERT_EQ(g.gameplay->game_start, 1);
    expect_deal(next_deal_of(g), want);  // the unbroken match agrees
    SCOPED_TRACE("closed while the next deal is dealt");
    expect_resumes_as(want);
  }

  testing::TestGame tg;
  Game& g = tg.game;
};

TEST_F(MatchResume, ThreeDealsKeepTheirPointsRoundAndNames) {
  start(MatchKind::custom, 4, 3);
  const Names names{"You", "Mary", "Tim", "Alan", "", ""};
  play_out({12, 0, 25, 7});
  EXPECT_EQ(g.score_board->alt_text, "SCORE AFTER ROUND 1 OF 3");
  expect_kept_through_the_board({kStandard, 2, 3, 4, 5, names, {12, 0, 25, 7}});

  play_out({3, 14, 0, 30});
  EXPECT_EQ(g.score_board->alt_text, "SCORE AFTER ROUND 2 OF 3");
  expect_kept_through_the_board({kStandard, 3, 3, 4, 5, names, {15, 14, 25, 37}});

  // The last deal over, the match is over: on its board and after it.
  play_out({0, 5, 5, 5});
  EXPECT_EQ(g.score_board->alt_text, "FINAL SCORE");
  expect_opens_the_menu();
  dismiss();
  EXPECT_FALSE(g.gamecontrol);
  expect_opens_the_menu();
}

TEST_F(MatchResume, EliminationResumesWithoutTheSeatsThatDroppedOut) {
  start(MatchKind::elimination, 4, 3);
  play_out({12, 0, 25, 7});  // Tim has the most
  EXPECT_EQ(g.score_board->alt_text, "TIM DROPS OUT!");
  expect_kept_through_the_board(
      {kElimination, 2, 3, 3, 6, {"You", "Mary", "Alan", "", "", ""}, {0, 0, 0}});

  play_out({0, 9, 4});  // then Mary
  EXPECT_EQ(g.score_board->alt_text, "MARY DROPS OUT!");
  expect_kept_through_the_board({kElimination, 3, 3, 2, 7, {"You", "Alan", "", "", "", ""}, {}});
  // A resumed deal of two seats deals no card to a third.
  const auto fresh = restart();
  for (int i = 0; i < 2000 && fresh->game.gameplay->game_start; ++i) fresh->frame();
  for (const Card& c : fresh->game.gameplay->cards) EXPECT_LE(c.card_position, hand_of(2));

  play_out({0, 20});
  EXPECT_EQ(g.score_board->win, 1);
  expect_opens_the_menu();
}

// The desktop's table keys under the board leave the match as the board saved it: R deals no
// table there (once it dealt one with the seats left and the game saved what it could not
// read back), and a card laid or a deck shuffled under it is never saved.
TEST_F(MatchResume, TableKeysUnderTheBoardKeepTheSavedMatch) {
  start(MatchKind::elimination, 4, 3);
  play_out({12, 0, 25, 7});
  ASSERT_EQ(g.score_board->alt_text, "TIM DROPS OUT!");
  const Gameplay* table = g.gameplay.get();
  const std::string saved = tg.read_ini();
  for (Key k : {Key::w, Key::s, Key::l, Key::r}) {
    tg.key(k);
    tg.frames(60);
    g.input.key_held.fill(false);
  }
  EXPECT_EQ(g.gameplay.get(), table);
  tg.frames(300);
  EXPECT_EQ(tg.read_ini(), saved);
  expect_kept_through_the_board(
      {kElimination, 2, 3, 3, 6, {"You", "Mary", "Alan", "", "", ""}, {0, 0, 0}});
}

TEST_F(MatchResume, EliminationLostBySeatOneDoesNotResume) {
  start(MatchKind::elimination, 4, 3);
  play_out({30, 0, 25, 7});
  EXPECT_EQ(g.score_board->lose, 1);
  expect_opens_the_menu();
}

TEST_F(MatchResume, AQuickGameOverDoesNotResume) {
  start(MatchKind::quick, 4, 1);
  play_out({12, 0, 25, 7});
  expect_opens_the_menu();
}

}  // namespace
}  // namespace pesten
