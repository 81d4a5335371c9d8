// SPDX-License-Identifier: GPL-3.0-or-later
// The normal level: weighs each card it may lay by what it leaves in hand. It keeps jokers,
// jacks and twos for when they matter, never keeps back only cards it may not finish on, lays
// a card that plays again only with a card to follow, stops a seat about to go out, and sheds
// high points a little first. After a jack it names the suit it holds most.
#include <array>

#include "table/card_effect.h"
#include "table/gameplay.h"
#include "table/levels/level.h"
#include "table/levels/weights.h"
#include "table/rules.h"
#include "table/table_pile.h"
#include "values/card_points.h"

namespace pesten {
namespace {

// The table once the seat has laid v.hand[i] with effect `e`, naming `suit` if it names one;
// still the seat's turn.
Gameplay after_laying(const SeatView& v, int i, int suit, const CardEffect& e) {
  Gameplay t = known_table(v);
  const auto slot = t.cards.begin() + static_cast<long>(v.laid.size()) + i;
  Card c = *slot;
  t.cards.erase(slot);
  c.card_position = kStack;
  t.cards.push_back(c);
  t.force_colour = e.names_suit ? suit : -1;
  t.grab_cards += e.penalty_added;
  return t;
}

// Cards of the seat's hand that it could lay on the table as it is.
int layable(const Gameplay& t, int seat) {
  int n = 0;
  for (int slot : get_cards(t, hand_of(seat)))
    if (refusal(t, seat, slot) == Refusal::none) ++n;
  return n;
}

// Whether every card left may not be the last one: the hand can never be emptied as it is.
bool only_specials(const Gameplay& t, int seat) {
  const std::vector<int> hand = get_cards(t, hand_of(seat));
  if (hand.empty()) return false;
  for (int slot : hand)
    if (may_finish_on(t, seat, t.cards[slot])) return false;
  return true;
}

class Normal final : public Level {
 public:
  int choose_card(const SeatView& v) const override {
    int best = -1;
    double best_score = 0;
    for (int i : v.playable) {
      const double s = card_score(v, i);
      if (best == -1 || s > best_score) best = i, best_score = s;
    }
    return best;
  }
  std::optional<int> choose_suit(const SeatView& v) const override {
    return suit_held_most(v.hand);
  }
};

}  // namespace

int suit_held_most(const std::vector<Card>& hand, int skip) {
  // Jacks and jokers follow any suit, so only the others count; more points break a tie.
  std::array<int, 4> held{}, worth{};
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    const Card& c = hand[i];
    if (i == skip || c.card_value == kJoker || c.card_value == kJack) continue;
    ++held[c.card_colour];
    worth[c.card_colour] += card_points(c);
  }
  int best = 0;
  for (int s = 1; s < 4; ++s)
    if (held[s] > held[best] || (held[s] == held[best] && worth[s] > worth[best])) best = s;
  return best;
}

double card_score(const SeatView& v, int i) {
  const Card& c = v.hand[i];
  const CardEffect e = effect_of(c, v.rules, v.current_player, v.player_count);
  const int suit = e.names_suit ? suit_held_most(v.hand, i) : -1;
  const Gameplay after = after_laying(v, i, suit, e);
  double s = kPointsWeight * card_points(c);
  if (c.card_value == kJoker) s -= kKeepJoker;
  if (c.card_value == kJack) s -= kKeepJack;
  if (c.card_value == 2 && v.grab_cards == 0) s -= kKeepTwo;
  if (only_specials(after, v.current_player)) s -= kOnlySpecialsLeft;
  // Cards that could follow it on top; a card that keeps the turn, laid alone, leaves the seat
  // to draw.
  const int followers = layable(after, v.current_player);
  if (e.plays_again) s += followers > 0 ? kSevenFollowed : -kSevenAlone;
  s += kPerFollower * followers;
  // A seat with one card cannot answer a penalty: its last card may not be special.
  const int next = next_seat(after, v.current_player);
  if (v.hand_count[next] == 1 && v.player_count > 1) {
    if (e.skips) s += kStopSkip;
    if (c.card_value == 2) s += kStopTwo;
    if (c.card_value == kJoker) s += kStopJoker;
    if (e.reverses && v.player_count > 2) {
      Gameplay turned = after;
      turned.game_direction = -turned.game_direction;
      if (v.hand_count[next_seat(turned, v.current_player)] != 1) s += kStopAce;
    }
  }
  return s;
}

const Level& normal_level() {
  static const Normal kNormal;
  return kNormal;
}

}  // namespace pesten
