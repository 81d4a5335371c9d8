// Scoring a finished deal: penalty points, the ranking and what the match mode makes of it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/card.h"
#include "core/translate.h"
#include "values/card_points.h"

namespace pesten {

class Game;
struct Gameplay;
struct Gamecontrol;

// The penalty points of the cards at `position`; an empty hand scores 0.
int get_cards_score(const Gameplay& t, int position);
// Seat indexes (0 is seat 1) by ascending points; equal points stand in seat order.
std::vector<int> rank_seats(const std::array<int, 6>& points, int count);
// Drops the seat at `dropped` from an elimination match: the others close up in seat order,
// the dropped name goes to the last seat of the deal just played, which the next deal no
// longer has; one seat fewer, one start card more.
void eliminate_seat(Gamecontrol& c, int dropped, int player_count);
// What a finished deal shows on the score board: the ranking, the headline and the outcome.
struct DealResult {
  int seats = 0;
  std::array<std::string, 6> name{};
  std::array<int, 6> point{};
  std::string alt_text;  // the headline as said
  Words alt_words;       // and as drawn, in the language in use
  int win = 0;
  int lose = 0;
};
// Scores the finished deal on `t` into the match: its points added, and in an elimination
// the points cleared and the last-ranked seat dropped.
DealResult settle_deal(Gamecontrol& c, const Gameplay& t);
// The deal that has just ended in the statistics, and its match when it was the last deal:
// counted as the deal ends, in the commit that saves its end, and never again.
void count_ended_deal(Game& g);
// Adds the deal's points, creates the score board and fills it with the ranking, the
// headline and the outcome.
void score_deal(Game& g);

}  // namespace pesten
