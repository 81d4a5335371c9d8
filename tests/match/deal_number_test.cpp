// SPDX-License-Identifier: GPL-3.0-or-later
// A deal's number: dealt again from it, every seat gets the same cards; it is kept in the
// savegame, and a savegame without it still resumes.
#include <gtest/gtest.h>

#include "frame/frame.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "support/match_setup.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/savegame.h"

namespace pesten {
namespace {

// Every position's cards in list order, once the start cards are dealt.
std::vector<std::vector<int>> dealt_piles(testing::TestGame& tg) {
  // Needs a table to exist already. The limit of 3000 frames keeps a deal that never finishes from
  // hanging the test.
  for (int i = 0; i < 3000 && tg.game.gameplay->game_start; ++i) tg.frame();
  std::vector<std::vector<int>> piles(8);
  // Cards are appended in list order, so comparing two results checks the order within each pile
  // as well as which cards it holds.
  for (const Card& c : tg.game.gameplay->cards) piles[c.card_position].push_back(card_to_number(c));
  return piles;
}

// Seeds 7 and 99 would deal differently. The second run has the other seed but is given the first
// run's number, so equal piles can only come from the number.
TEST(DealNumber, TheSameNumberDealsTheSameHandsWhateverTheRunsSeed) {
  testing::TestGame first(800, 480, PlatformKind::desktop, 7);
  init(first.game, Startup{MatchKind::quick});
  first.frame();
  ASSERT_TRUE(first.game.gameplay && first.game.gameplay->deal_number);
  const std::uint64_t number = *first.game.gameplay->deal_number;
  const auto piles = dealt_piles(first);

  testing::TestGame again(800, 480, PlatformKind::desktop, 99);
  Startup by_number{MatchKind::quick};
  by_number.deal = number;
  init(again.game, by_number);
  again.frame();
  EXPECT_EQ(again.game.gameplay->deal_number, number);
  EXPECT_EQ(dealt_piles(again), piles);

  testing::TestGame other(800, 480, PlatformKind::desktop, 99);
  // The same seed as the run before, this time without a number. If its piles matched too, the
  // equality above would prove nothing.
  init(other.game, Startup{MatchKind::quick});
  other.frame();
  EXPECT_NE(dealt_piles(other), piles) << "another run's seed deals another deal";
}

TEST(DealNumber, PlayThisDealAgainDealsItWithTheSameSeatFirst) {
  testing::TestGame tg;
  Game& g = tg.game;
  init(g, Startup{MatchKind::quick});
  tg.frame();
  // Read before dealt_piles runs the game on, while the deal is still at its beginning.
  const int first = g.gameplay->first_player;
  const auto piles = dealt_piles(tg);
  // Copied out now, because the table it is read from gives way to the score board and then to a
  // new deal.
  const std::uint64_t number = *g.gameplay->deal_number;
  testing::end_deal(g, {0, 10, 10, 10});
  Gameplay& t = *g.gameplay;
  t.end_game = 0;
  t.move_card_id = t.move_card_op = -1;
  for (int i = 0; i < 2000 && !g.score_board; ++i) tg.frame();
  ASSERT_TRUE(g.score_board);
  EXPECT_EQ(g.score_board->deal_number, number);
  ASSERT_TRUE(g.score_board->replay_offered);
  for (int i = 0; i < 200; ++i) tg.frame();
  // The button's box is asked for only after the board has run 200 frames, so the release lands on
  // its centre as it is placed by then.
  const Rect r = replay_button(g);
  tg.release((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
  tg.frame();
  tg.frame();
  ASSERT_TRUE(g.gameplay);
  EXPECT_FALSE(g.score_board);
  EXPECT_EQ(g.gameplay->deal_number, number);
  // Must come before the last check, since dealt_piles runs further frames in which the turn could
  // pass on.
  EXPECT_EQ(g.gameplay->current_player, first);
  // All zero although the ended deal gave three seats 10 points: the replay starts the match
  // afresh and does not add to it.
  EXPECT_EQ(g.gamecontrol->points, (std::array<int, 6>{}));
  EXPECT_EQ(dealt_piles(tg), piles);
}

// The keys reach the replay button: an arrow moves the focus onto it, Return presses it; the
// board's Return alone goes on without it.
TEST(DealNumber, PlayThisDealAgainByKeys) {
  // The two passes differ only in the arrow key, so the different outcome of Return is due to the
  // focus alone.
  for (const bool arrow : {true, false}) {
    testing::TestGame tg;
    Game& g = tg.game;
    init(g, Startup{MatchKind::quick});
    tg.frame();
    // Called only to run the frames until the cards are dealt; the piles are not needed.
    dealt_piles(tg);
    const std::uint64_t number = *g.gameplay->deal_number;
    testing::end_deal(g, {0, 10, 10, 10});
    Gameplay& t = *g.gameplay;
    t.end_game = 0;
    t.move_card_id = t.move_card_op = -1;
    for (int i = 0; i < 2000 && !g.score_board; ++i) tg.frame();
    ASSERT_TRUE(g.score_board);
    for (int i = 0; i < 200; ++i) tg.frame();
    if (arrow) {
      tg.key(Key::down);
      tg.frame();
      // Drawn lit, as under the pointer.
      tg.draw.calls.clear();
      score_board_draw(g);
      // Looks for a box in the lit colour among all those the board draws. One is enough.
      bool lit = false;
      for (const DrawCall& c : tg.draw.named("round_rect"))
        lit = lit || c.colour == Colour{255, 160, 64};
      EXPECT_TRUE(lit);
    }
    tg.key(Key::enter);
    tg.frame();
    tg.frame();
    if (arrow) {
      ASSERT_TRUE(g.gameplay);
      EXPECT_EQ(g.gameplay->deal_number, number);
    } else {
      EXPECT_FALSE(g.gameplay) << "the match is over: the menu";
    }
    EXPECT_FALSE(g.score_board);
  }
}

TEST(DealNumber, KeptInTheSavegameAndResumedWithoutIt) {
  testing::TestGame tg;
  init(tg.game, Startup{MatchKind::quick});
  tg.frame();
  dealt_piles(tg);
  // Stops at the first frame whose ini file holds a savegame, and tg runs no further after it. The
  // table in memory can then be compared with the deals resumed from that file.
  for (int i = 0; i < 200 && tg.read_ini().find("[savegame]") == std::string::npos; ++i) tg.frame();
  const std::string saved = tg.read_ini();
  // The whole line with its quotes and line break, so that erasing it below leaves no fragment
  // behind in the section.
  const std::string key = "deal=\"" + std::to_string(*tg.game.gameplay->deal_number) + "\"\n";
  const std::size_t at = saved.find(key);
  ASSERT_NE(at, std::string::npos) << saved;

  for (const bool with_number : {true, false}) {
    testing::TestGame fresh;
    // The erasure works on a copy, so the saved text itself stays as it was read.
    fresh.write_ini(with_number ? saved : std::string(saved).erase(at, key.size()));
    init(fresh.game);
    ASSERT_TRUE(fresh.game.gameplay) << with_number;
    // A missing number stays missing: the resumed deal has none, and no new one is drawn for it.
    EXPECT_EQ(fresh.game.gameplay->deal_number,
              with_number ? tg.game.gameplay->deal_number : std::nullopt);
    // Compared before either game runs another frame, so any difference comes from saving or
    // resuming and not from play.
    EXPECT_EQ(deal_of(fresh.game).piles, deal_of(tg.game).piles);
  }
}

}  // namespace
}  // namespace pesten
