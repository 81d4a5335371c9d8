// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/levels/playout.h"

#include <utility>

#include "table/card_effect.h"
#include "table/rules.h"

namespace pesten {
namespace {

// A deal runs about a hundred moves; far more and it would hardly end before the table's.
constexpr int kMostMoves = 400;

void shuffle(std::vector<Card>& cards, PlayoutRandom& r) {
  for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i)
    std::swap(cards[i], cards[r.below(i + 1)]);
}

// As at the table: an empty deck is refilled from the stack, or with a fresh deck when the
// stack holds only its top.
void draw_card(World& w, int seat, PlayoutRandom& r) {
  if (w.deck.empty()) {
    w.deck.swap(w.under);
    if (w.deck.empty()) w.deck = build_deck();
    shuffle(w.deck, r);
  }
  w.hands[seat].push_back(w.deck.back());
  w.deck.pop_back();
}

// Whether the seat to move may lay `c` under the table's rules, holding `held` cards.
bool may_lay(const World& w, const Card& c, int held) {
  return card_matches(c, w.top, w.force_colour, w.rules) &&
         penalty_allows(c, w.grab_cards, w.top, w.rules) &&
         last_card_allows(c, held, w.current_player, w.player_count, w.rules);
}

}  // namespace

std::uint64_t PlayoutRandom::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t view_seed(const SeatView& v) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  auto mix = [&h](int x) { h = (h ^ static_cast<std::uint64_t>(x + 1000)) * 0x100000001b3ULL; };
  for (int x : {v.current_player, v.player_count, v.game_direction, v.grab_cards, v.force_colour,
                v.deck_count})
    mix(x);
  for (int n : v.hand_count) mix(n);
  for (const Card& c : v.hand) mix(deck_index(c));
  for (const Card& c : v.laid) mix(deck_index(c));
  return h;
}

std::optional<World> guess_world(const SeatView& v, PlayoutRandom& r) {
  if (v.laid.empty() || v.player_count > 6) return std::nullopt;
  std::array<int, kCardsPerDeck> unseen{};
  unseen.fill(v.decks);
  for (const auto* pile : {&v.hand, &v.laid})
    for (const Card& c : *pile) {
      const int k = deck_index(c);
      if (k < 0 || --unseen[k] < 0) return std::nullopt;
    }
  std::vector<Card> pool;
  for (int k = 0; k < kCardsPerDeck; ++k)
    for (int n = 0; n < unseen[k]; ++n) pool.push_back(deck_card(k, kDeck));
  std::size_t hidden = v.deck_count;
  for (int s = 1; s <= v.player_count; ++s)
    if (s != v.current_player) hidden += v.hand_count[s];
  if (pool.size() != hidden) return std::nullopt;
  shuffle(pool, r);

  World w;
  w.turn() = v.turn();
  w.top = v.top();
  w.under.assign(v.laid.begin(), v.laid.end() - 1);
  w.hands[v.current_player] = v.hand;
  auto next = pool.begin();
  for (int s = 1; s <= v.player_count; ++s) {
    if (s == v.current_player) continue;
    w.hands[s].assign(next, next + v.hand_count[s]);
    next += v.hand_count[s];
  }
  w.deck.assign(next, pool.end());
  return w;
}

int easy_card(const World& w) {
  const std::vector<Card>& hand = w.hands[w.current_player];
  const int held = static_cast<int>(hand.size());
  int best = -1;
  for (int i = 0; i < held; ++i) {
    if (best != -1 && hand[i].card_value <= hand[best].card_value) continue;
    if (may_lay(w, hand[i], held)) best = i;
  }
  return best;
}

void playout_lay(World& w, int index, int suit, PlayoutRandom& r) {
  std::vector<Card>& hand = w.hands[w.current_player];
  const Card c = hand[index];
  hand.erase(hand.begin() + index);
  w.under.push_back(w.top);
  w.top = c;
  w.force_colour = -1;
  const CardEffect e = effect_of(c, w.rules, w.current_player, w.player_count);
  take_effect(w, e);
  if (e.names_suit) name_suit(w, suit >= 0 ? suit : r.below(4));
}

void playout_take_penalty(World& w, PlayoutRandom& r) {
  for (; w.grab_cards > 0; --w.grab_cards) draw_card(w, w.current_player, r);
}

bool playout_draw(World& w, PlayoutRandom& r) {
  std::vector<Card>& hand = w.hands[w.current_player];
  draw_card(w, w.current_player, r);
  if (w.rules.rule_draw_play && may_lay(w, hand.back(), static_cast<int>(hand.size()))) return true;
  advance_turn(w);
  return false;
}

int play_out(World& w, PlayoutRandom& r) {
  for (int move = 0; move < kMostMoves; ++move) {
    const int seat = w.current_player;
    int index = easy_card(w);
    if (index == -1 && w.grab_cards > 0) {
      playout_take_penalty(w, r);
      continue;
    }
    if (index == -1) {
      if (!playout_draw(w, r)) continue;
      index = static_cast<int>(w.hands[seat].size()) - 1;
    }
    playout_lay(w, index, -1, r);
    if (w.hands[seat].empty()) return seat;
  }
  return 0;
}

}  // namespace pesten
