#include "table/levels/playout.h"

#include <array>
#include <utility>

#include "table/rules.h"
#include "table/table_pile.h"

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
void refill_deck(World& w, PlayoutRandom& r) {
  Gameplay& t = w.table;
  const int top = card_top(t, kStack, false);
  std::vector<Card> kept;
  kept.reserve(t.cards.size());
  for (int i = 0; i < static_cast<int>(t.cards.size()); ++i) {
    Card c = t.cards[i];
    if (c.card_position == kStack && i != top) {
      c.card_position = kDeck;
      w.deck.push_back(c);
    } else {
      kept.push_back(c);
    }
  }
  t.cards = std::move(kept);
  if (w.deck.empty()) w.deck = build_deck();
  shuffle(w.deck, r);
}

void draw_card(World& w, int seat, PlayoutRandom& r) {
  if (w.deck.empty()) refill_deck(w, r);
  Card c = w.deck.back();
  w.deck.pop_back();
  c.card_position = hand_of(seat);
  w.table.cards.push_back(c);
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
  for (int x : {v.seat, v.players, v.direction, v.penalty, v.forced_suit, v.deck_count}) mix(x);
  for (int n : v.hand_count) mix(n);
  for (const Card& c : v.hand) mix(deck_index(c));
  for (const Card& c : v.laid) mix(deck_index(c));
  return h;
}

std::optional<World> guess_world(const SeatView& v, PlayoutRandom& r) {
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
  for (int s = 1; s <= v.players; ++s)
    if (s != v.seat) hidden += v.hand_count[s];
  if (pool.size() != hidden) return std::nullopt;
  shuffle(pool, r);

  World w;
  Gameplay& t = w.table;
  t.game_start = 0;
  t.player_count = v.players;
  t.current_player = v.seat;
  t.game_direction = v.direction;
  t.grab_cards = v.penalty;
  t.force_colour = v.forced_suit;
  t.cards = known_table(v).cards;
  std::size_t next = 0;
  for (int s = 1; s <= v.players; ++s) {
    if (s == v.seat) continue;
    for (int n = 0; n < v.hand_count[s]; ++n) {
      Card c = pool[next++];
      c.card_position = hand_of(s);
      t.cards.push_back(c);
    }
  }
  w.deck.assign(pool.begin() + static_cast<long>(next), pool.end());
  return w;
}

void playout_lay(World& w, int slot, int suit, PlayoutRandom& r) {
  Gameplay& t = w.table;
  const int seat = t.current_player;
  Card c = t.cards[slot];
  t.cards.erase(t.cards.begin() + slot);
  c.card_position = kStack;
  t.cards.push_back(c);
  t.force_colour = -1;
  if (c.card_value == kAce && ace_counts(t, seat)) t.game_direction = -t.game_direction;
  t.grab_cards += card_penalty(c);
  if (c.card_value == 7) return;
  if (c.card_value == 8) advance_turn(t);
  if (c.card_value == kJack) t.force_colour = suit >= 0 ? suit : r.below(4);
  advance_turn(t);
}

int play_out(World& w, PlayoutRandom& r) {
  Gameplay& t = w.table;
  for (int move = 0; move < kMostMoves; ++move) {
    const int seat = t.current_player;
    const int slot = preferred_card(t, seat);
    if (slot != -1) {
      playout_lay(w, slot, -1, r);
      if (card_count(t, hand_of(seat)) == 0) return seat;
    } else if (t.grab_cards > 0) {
      // The turn stays: the seat chooses again once the penalty is in.
      for (; t.grab_cards > 0; --t.grab_cards) draw_card(w, seat, r);
    } else {
      draw_card(w, seat, r);
      advance_turn(t);
    }
  }
  return 0;
}

}  // namespace pesten
