// SPDX-License-Identifier: GPL-3.0-or-later
// The autopilot at the table: it plays seat 1 as a sensible player would, by pressing where
// the player would press, and never where the rules would refuse.
#include <algorithm>
#include <array>
#include <optional>

#include "core/game.h"
#include "run/autoplay.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/last_card.h"
#include "table/levels/level.h"
#include "table/levels/oracle.h"
#include "table/levels/playout.h"
#include "table/rules.h"
#include "table/seat_layout.h"
#include "table/step_gates.h"
#include "table/table_cards.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

Point centre(const Rect& r) {
  return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
}

// A point of the card at `index` of seat 1's hand that no later card covers, if any.
std::optional<Point> uncovered_point(const Game& g, int index, int slot) {
  const std::vector<int> hand = get_cards(*g.gameplay, hand_of(1));
  const Rect r = seat1_card_area(g, index);
  double x1 = r.x1, x2 = r.x2;
  if (index + 1 < static_cast<int>(hand.size())) {
    // Later cards lie to one side of this one (the spacing's sign) and cover that side.
    const Rect next = seat1_card_area(g, index + 1);
    if (next.x1 > r.x1) x2 = std::min(x2, next.x1);
    if (next.x1 < r.x1) x1 = std::max(x1, next.x2);
    if (next.x1 == r.x1) return std::nullopt;
  }
  const Point p{(x1 + x2) / 2, (r.y1 + r.y2) / 2};
  // Checked against the table's own hit test, so a press can never land on another card.
  if (x1 >= x2 || seat1_card_at(g, p.x, p.y) != slot) return std::nullopt;
  if (help_square(metrics(g)).contains(p.x, p.y)) return std::nullopt;
  return p;
}

// The computer's preference under seat 1's own rules, among the cards it can reach.
std::optional<Point> card_to_lay(const Game& g) {
  const Gameplay& t = *g.gameplay;
  const std::vector<int> hand = get_cards(t, hand_of(1));
  std::vector<int> order(hand.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return t.cards[hand[a]].card_value > t.cards[hand[b]].card_value;
  });
  for (int i : order) {
    if (refusal(t, 1, hand[i]) != Refusal::none) continue;
    if (auto p = uncovered_point(g, i, hand[i])) return p;
  }
  return std::nullopt;
}

// The suit that seat 1 holds most of; of equal counts the one further left on the chooser.
Point suit_to_choose(const Game& g) {
  const Gameplay& t = *g.gameplay;
  std::array<int, 4> held{};
  for (int slot : get_cards(t, hand_of(1)))
    if (t.cards[slot].card_value != kJoker) ++held[t.cards[slot].card_colour];
  int best = 0;
  for (int k = 1; k < 4; ++k)
    if (held[suit_of_area(k)] > held[suit_of_area(best)]) best = k;
  return centre(suit_area(g, best));
}

Point suit_point(const Game& g, int suit) {
  int area = 0;
  while (area < 3 && suit_of_area(area) != suit) ++area;
  return centre(suit_area(g, area));
}

// Whether seat 1 at `level` calls as it lays its second-to-last card: as that level's computer
// seats do, a forgetful level forgetting by the deal's own numbers.
bool level_calls(const Game& g, int level) {
  if (!level_forgets_calls(level)) return true;
  PlayoutRandom r(view_seed(seat_view(*g.gameplay, 1)));
  return r.below(kForgetOneIn) != 0;
}

// A level's choice for seat 1: the card it lays, where that card can be pressed, or the
// deck; its own choice when the level's card lies out of reach. Before laying its
// second-to-last card it presses "Last card!", unless the level forgets.
std::optional<Point> level_card(const Game& g, int number) {
  const Gameplay& t = *g.gameplay;
  const int index = number == kBenchOracle ? oracle_card(t, 1).index
                                           : level_of(number).choose_card(seat_view(t, 1));
  if (index == -1) return centre(deck_area(g));
  const std::vector<int> hand = get_cards(t, hand_of(1));
  if (index >= static_cast<int>(hand.size()) || refusal(t, 1, hand[index]) != Refusal::none)
    return std::nullopt;
  const std::optional<Point> p = uncovered_point(g, index, hand[index]);
  if (p && last_card_button_shown(g) && level_calls(g, number)) return centre(last_card_area(g));
  return p;
}

// A level that leaves the suit to chance gets one from the deal's own numbers: the
// autoplayer draws nothing from the game's random service.
Point level_suit(const Game& g, int number) {
  const SeatView v = seat_view(*g.gameplay, 1);
  const std::optional<int> suit =
      number == kBenchOracle ? oracle_suit(*g.gameplay, 1) : level_of(number).choose_suit(v);
  return suit_point(g, suit ? *suit : static_cast<int>(view_seed(v) % 4));
}

}  // namespace

bool autoplay_table(const Game& g, AutoplayState& s, InputState& in) {
  if (!seat1_may_act(g)) return false;
  const std::optional<int> level = s.seat1_level;
  Point p;
  if (g.gameplay->choose_colour) {
    p = level ? level_suit(g, *level) : suit_to_choose(g);
  } else if (auto chosen = level ? level_card(g, *level) : std::nullopt) {
    p = *chosen;
  } else if (auto card = card_to_lay(g)) {
    // About to lay its second-to-last card: it calls first.
    p = last_card_button_shown(g) ? centre(last_card_area(g)) : *card;
  } else {
    p = centre(deck_area(g));  // draw, or take the pending penalty
  }
  in.pointer_x = s.x = p.x;
  in.pointer_y = s.y = p.y;
  in.pressed = in.held = true;
  s.release_next = true;
  return true;
}

}  // namespace pesten
