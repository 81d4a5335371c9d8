// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/scoring.h"

#include <gtest/gtest.h>

#include "match/gamecontrol.h"
#include "table/gameplay.h"

namespace pesten {
namespace {

// Hands are not kept apart: the deck is one list, and the third argument of create_card names the
// seat holding the card, so the score has to pick out a seat's cards itself. Seats 0 and 1 hold a
// card each to show that others' cards stay out of the sums.
TEST(CardsScore, CountsFaceValuesElevenForHonoursAndTwentyForJokers) {
  Gameplay t;
  t.cards = {create_card(kSpades, kAce, 2),      create_card(kClubs, kJack, 2),
             create_card(kHearts, kQueen, 2),    create_card(kDiamonds, kKing, 2),
             create_card(kRedJoker, kJoker, 2),  create_card(kSpades, 2, 2),
             create_card(kSpades, 10, 2),        create_card(kHearts, 7, 3),
             create_card(kBlueJoker, kJoker, 1), create_card(kClubs, 9, 0)};
  EXPECT_EQ(get_cards_score(t, 2), 11 * 4 + 20 + 2 + 10);
  EXPECT_EQ(get_cards_score(t, 3), 7);
  EXPECT_EQ(get_cards_score(t, 4), 0);  // an empty hand
}

TEST(RankSeats, AscendingPointsWithTiesInSeatOrder) {
  struct Case {
    // There are six slots whatever the count. In the case of 7, 7, 3 the unused slots 3 to 5 hold
    // 0 and would rank first if the count were ignored.
    std::array<int, 6> points;
    int count;
    std::vector<int> ranking;
  };
  const Case cases[] = {
      {{30, 10, 20, 30}, 4, {1, 2, 0, 3}},
      {{0, 0, 0, 0}, 4, {0, 1, 2, 3}},
      {{5, 0, 5, 0, 5}, 5, {1, 3, 0, 2, 4}},
      {{12, 0}, 2, {1, 0}},
      {{7, 7, 3}, 3, {2, 0, 1}},
      // Points far beyond any deal's cost nothing more to rank.
      {{1000000000, 2, 999999999, 0}, 4, {3, 1, 2, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(rank_seats(c.points, c.count), c.ranking);
}

TEST(EliminateSeat, OthersCloseUpAndTheDroppedNameMovesBehindTheDeal) {
  Gamecontrol c;
  c.player_name = {"You", "Mary", "Tim", "Alan", "", ""};
  c.game_players = 4;
  c.start_cards = 5;
  eliminate_seat(c, 1, 4);
  EXPECT_EQ(c.player_name, (std::array<std::string, 6>{"You", "Tim", "Alan", "Mary", "", ""}));
  EXPECT_EQ(c.game_players, 3);
  EXPECT_EQ(c.start_cards, 6);
  // Alan already sits in the last seat in play, so nobody moves up. He stays in slot 2, now just
  // behind the two who remain, and Mary's name from the earlier round is cleared from slot 3.
  eliminate_seat(c, 2, 3);
  EXPECT_EQ(c.player_name, (std::array<std::string, 6>{"You", "Tim", "Alan", "", "", ""}));
  EXPECT_EQ(c.game_players, 2);
  EXPECT_EQ(c.start_cards, 7);
}

}  // namespace
}  // namespace pesten
