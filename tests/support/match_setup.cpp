// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/match_setup.h"

#include <gtest/gtest.h>

#include "match/gamecontrol.h"
#include "menu/menu.h"
#include "menu/menu_layout.h"
#include "table/gameplay.h"

namespace pesten::testing {

// For example, 21 would leave a rest of 1, so one ten is traded for a jack: 10 + 11. Zero points
// give an empty hand.
std::vector<Card> hand_worth(int points, int position) {
  std::vector<Card> hand;
  int rest = points % 10, tens = points / 10;
  if (rest == 1) rest = 11, --tens;  // a jack instead of a ten and a one
  for (int i = 0; i < tens; ++i) hand.push_back(create_card(kSpades, 10, position));
  if (rest == 11)
    hand.push_back(create_card(kHearts, kJack, position));
  else if (rest > 0)
    hand.push_back(create_card(kClubs, rest, position));
  return hand;
}

// A failed ASSERT leaves only this function, so the caller goes on with the table unchanged.
void end_deal(Game& g, const std::vector<int>& points) {
  Gameplay& t = *g.gameplay;
  ASSERT_EQ(static_cast<int>(points.size()), t.player_count);
  t.cards = {create_card(kDiamonds, 5, kStack)};
  for (int seat = 1; seat <= t.player_count; ++seat)
    for (const Card& c : hand_worth(points[seat - 1], hand_of(seat))) t.cards.push_back(c);
  t.end_game = 1;
}

void play_out(TestGame& tg, const std::vector<int>& points) {
  Game& g = tg.game;
  end_deal(g, points);
  Gameplay& t = *g.gameplay;
  // Undoes the flag from end_deal() and clears any opening, shuffle or card in flight, so the
  // table is free to act.
  t.end_game = 0;
  t.game_start = 0;
  t.shuffle_cards = 0;
  t.move_card_id = t.move_card_op = -1;
  t.move_card_perc = 0;
  for (int i = 0; i < 2000 && !g.score_board; ++i) tg.frame();
  ASSERT_TRUE(g.score_board);
}

// Needs a gamecontrol, while the table may be absent. Names past the sixth are ignored.
void name_seats(Game& g, const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size() && i < 6; ++i) {
    g.gamecontrol->player_name[i] = names[i];
    if (g.gameplay) g.gameplay->player_name[i] = names[i];
  }
}

void end_game_from_menu(TestGame& tg) {
  Game& g = tg.game;
  open_in_game_menu(g);
  for (int i = 0; i < 20; ++i) tg.frame();
  const MenuPoint p = menu_target_centre(metrics(g), 1);
  tg.release(p.x, p.y);
  tg.frame();
  ASSERT_FALSE(g.gamecontrol);
}

}  // namespace pesten::testing
