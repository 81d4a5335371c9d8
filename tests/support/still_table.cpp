// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/still_table.h"

#include "table/seat_layout.h"

namespace pesten::testing {

// No card number may appear twice: the five hands take ten each, the stack holds 4 and the deck
// 50, 51, 53 and 54, which makes 55 cards in all. A card moved to another list has to leave its
// old one.
std::string still_table_ini() {
  return "[settings]\nbackground=0\n[savegame]\nround_total=1\nround_current=1\nmode=1\n"
         "grab_cards=0\nplayers=5\ncurrent=1\ndirection=1\nsuit=-1\n"
         "cards_deck=\"50,51,53,54\"\ncards_stack=\"4\"\n"
         "player1_name=\"You\"\nplayer1_cards=\"0,1,2,3,5,6,7,8,9,10\"\nplayer1_points=0\n"
         "player2_name=\"Laura\"\nplayer2_cards=\"11,12,13,14,15,16,17,18,19,20\"\n"
         "player2_points=0\n"
         "player3_name=\"Sarah\"\nplayer3_cards=\"21,22,23,24,25,26,27,28,29,30\"\n"
         "player3_points=0\n"
         "player4_name=\"Donna\"\nplayer4_cards=\"31,32,33,34,35,36,37,38,39,40\"\n"
         "player4_points=0\n"
         "player5_name=\"William\"\nplayer5_cards=\"41,42,43,44,45,46,47,48,49,55\"\n"
         "player5_points=0\n";
}

// The layout is worked out from the game on each call, so the point fits the table as it is now.
std::pair<double, double> hand_card_centre(const Game& g, int index) {
  const Point p = seat_card_centre(set_player_drawing_coordinates(g, 1), 1, index);
  return {p.x, p.y};
}

}  // namespace pesten::testing
