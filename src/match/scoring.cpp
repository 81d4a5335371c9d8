/*
 * Turns the cards left in the hands after a deal into penalty points, a ranking, a headline and an
 * outcome, where fewer points are better. settle_deal does this and changes the Gamecontrol it is
 * given: score_deal runs it on the live match and fills the score board, count_ended_deal on a
 * copy for the statistics. Both ask go_to_next_deal on a copy whether the match goes on. For one
 * deal count_ended_deal has to run before score_deal, or its copy would add the same points twice.
 */
#include "match/scoring.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "cards/pile.h"
#include "core/game.h"
#include "core/utf8.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/stats.h"
#include "table/gameplay.h"

namespace pesten {

int get_cards_score(const Gameplay& t, int position) {
  int score = 0;
  for (const Card& c : t.cards)
    if (c.card_position == position) score += card_points(c);
  return score;
}

std::vector<int> rank_seats(const std::array<int, 6>& points, int count) {
  std::vector<int> seats(std::clamp(count, 0, 6));
  std::iota(seats.begin(), seats.end(), 0);
  // Points 12, 5, 12, 0 give seats 3, 1, 0, 2. The stable sort puts the later of two equal seats
  // last, which is the one settle_deal drops.
  std::stable_sort(seats.begin(), seats.end(), [&](int a, int b) { return points[a] < points[b]; });
  return seats;
}

// Names A, B, C, D with `dropped` 1 become A, C, D, B. `dropped` must lie below player_count, or
// the last kept name lands in the slot that is then overwritten.
void eliminate_seat(Gamecontrol& c, int dropped, int player_count) {
  std::array<std::string, 6> names{};
  int next = 0;
  for (int i = 0; i < player_count; ++i)
    if (i != dropped) names[next++] = c.player_name[i];
  names[player_count - 1] = c.player_name[dropped];
  c.player_name = names;
  c.game_players -= 1;
  c.start_cards += 1;
}

DealResult settle_deal(Gamecontrol& c, const Gameplay& t) {
  const int count = std::clamp(t.player_count, 1, 6);
  DealResult r;
  r.seats = count;
  for (int i = 0; i < count; ++i) c.points[i] += get_cards_score(t, hand_of(i + 1));

  const std::vector<int> ranking = rank_seats(c.points, count);
  for (int k = 0; k < count; ++k) {
    r.name[k] = c.player_name[ranking[k]];
    r.point[k] = c.points[ranking[k]];
  }
  // Read before an elimination clears the points; afterwards all would be 0 and seat 1 would tie
  // for the lowest.
  const int p1 = c.points[0];
  const int pmin = c.points[ranking.front()];
  const bool last_deal = c.game_round_current >= c.game_round_total;

  if (c.game_mode == kElimination) {
    c.points.fill(0);
    // The last-ranked seat: the highest points, of several the latest seat. Taken by its
    // place rather than by its name, so that two seats of one name cannot be confused.
    const int dropped = ranking.back();
    // The name is captured by value because eliminate_seat reorders the names while the words can
    // be asked for again later.
    if (dropped == 0)
      r.lose = 1;
    else
      r.alt_words = [name = c.player_name[dropped]] {
        return fill(tr("{1} DROPS OUT!"), {utf8_upper(shown_name(name))});
      };
    eliminate_seat(c, dropped, count);
  } else if (c.game_round_total > 1) {
    r.alt_words = last_deal ? marked(N_("FINAL SCORE"))
                            : Words([round = c.game_round_current, total = c.game_round_total] {
                                return fill(tr("SCORE AFTER ROUND {1} OF {2}"),
                                            {std::to_string(round), std::to_string(total)});
                              });
  }
  if (r.alt_words) r.alt_text = r.alt_words();
  // A tie for the lowest total wins too: 7, 7, 20 is a win for seat 1.
  if (last_deal && p1 == pmin) r.win = 1;
  return r;
}

void count_ended_deal(Game& g) {
  if (!g.gamecontrol || !g.gameplay) return;
  const Gameplay& t = *g.gameplay;
  count_deal(g, card_count(t.cards, hand_of(1)) == 0, get_cards_score(t, hand_of(1)));
  // Scored on a copy: the match controller scores the deal itself on its next step.
  Gamecontrol c = *g.gamecontrol;
  const DealResult r = settle_deal(c, t);
  if (go_to_next_deal(c, r.lose != 0)) return;
  count_match(g, c.kind, r.win != 0);
  // Set on the live match, not the copy, so that count_quit_match does not count this match again.
  g.gamecontrol->counted = true;
}

// Needs both the match controller and the table to exist; neither is checked here.
void score_deal(Game& g) {
  Gamecontrol& c = *g.gamecontrol;
  const DealResult r = settle_deal(c, *g.gameplay);
  // The match is over when it would not go on to another deal.
  Gamecontrol after = c;
  const bool match_over = !go_to_next_deal(after, r.lose != 0);
  ScoreBoard& b = create_score_board(g);
  b.player_total = r.seats;
  for (int k = 0; k < r.seats; ++k) {
    b.name[k] = r.name[k];
    b.point[k] = r.point[k];
  }
  b.alt_text = r.alt_text;
  b.alt_words = r.alt_words;
  b.win = r.win;
  b.lose = r.lose;
  b.deal_number = g.gameplay->deal_number;
  b.replay_offered = match_over && c.kind == MatchKind::quick && b.deal_number ? 1 : 0;
}

}  // namespace pesten
