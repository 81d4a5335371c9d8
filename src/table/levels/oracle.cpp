// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/levels/oracle.h"

#include <utility>
#include <vector>

#include "table/gameplay.h"
#include "table/levels/search.h"
#include "table/rules.h"
#include "table/table_pile.h"
#include "values/levels.h"

namespace pesten {
namespace {

// Picks a card or a suit by running the hard level's search over the real hidden cards instead of
// guesses at them. Both entry points rate their options from the seat's own view, then give the
// search a guesser that holds one copy of the deal and reshuffles only its deck on each call. The
// search runs to its end before they return.
std::vector<Card> pile(const Gameplay& t, int position) {
  std::vector<Card> out;
  for (int slot : get_cards(t, position)) out.push_back(t.cards[slot]);
  return out;
}

// The deal as it is, but for the deck's order, which nobody can know.
Guesser true_deal(const Gameplay& t, int seat) {
  World w;
  w.turn() = t.turn();
  w.current_player = seat;
  w.deck = pile(t, kDeck);
  w.under = pile(t, kStack);
  // The stack must hold a card here; its last is the top and may not stay in `under` as well.
  w.top = w.under.back();
  w.under.pop_back();
  for (int s = 1; s <= t.player_count && s < static_cast<int>(w.hands.size()); ++s)
    w.hands[s] = pile(t, hand_of(s));
  for (int s = 2; s <= t.player_count; ++s) w.plays_easy[s] = s != seat && t.ai_level == kEasyLevel;
  return [w](PlayoutRandom& r) {
    World guess = w;
    // Only this copy is shuffled, so each guess starts from the same captured order.
    for (int i = static_cast<int>(guess.deck.size()) - 1; i > 0; --i)
      std::swap(guess.deck[i], guess.deck[r.below(i + 1)]);
    return std::optional<World>(std::move(guess));
  };
}

Option think_through(Search s) {
  while (!s.think(kWorkPerChoice)) {
  }
  return s.choice();
}

}  // namespace

Option oracle_card(const Gameplay& t, int seat) {
  const SeatView v = seat_view(t, seat);
  std::vector<double> scores;
  std::vector<Option> options = card_options(v, scores);
  if (options.empty()) return {};
  if (options.size() == 1) return options.front();
  return think_through(Search(v, std::move(options), std::move(scores), true_deal(t, seat)));
}

int oracle_suit(const Gameplay& t, int seat) {
  const SeatView v = seat_view(t, seat);
  std::vector<double> scores;
  std::vector<Option> options = suit_options(v, scores);
  return think_through(Search(v, std::move(options), std::move(scores), true_deal(t, seat))).suit;
}

}  // namespace pesten
