#include "table/table_cards.h"

#include <array>

#include "core/game.h"
#include "core/translate.h"
#include "table/gameplay.h"
#include "table/rules.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

// Cards in each seat's hand, indexed by seat (1..6); one pass over the list.
std::array<int, 8> hand_sizes(const Gameplay& t) {
  std::array<int, 8> n{};
  for (const Card& c : t.cards)
    if (c.card_position >= hand_of(1) && c.card_position <= hand_of(6)) ++n[c.card_position - 1];
  return n;
}

}  // namespace

void deal_step(Game& g) {
  Gameplay& t = *g.gameplay;
  const std::array<int, 8> n = hand_sizes(t);
  if (n[t.player_count] < t.game_cards) {
    // The first seat holding fewer than the seat before it is next; when all hold the same,
    // a new round starts at seat 1.
    for (int seat = 2; seat <= t.player_count; ++seat) {
      if (n[seat] != n[seat - 1]) {
        move_card(g, hand_of(seat));
        return;
      }
    }
    move_card(g, hand_of(1));
    sort_cards(t, hand_of(1));
    return;
  }
  // A special card turned up has no effect: another one is turned on top of it.
  stack_card(g, card_top(t, kDeck, false));
  if (is_special(t.cards.back())) return;
  t.game_start = 0;
  sort_cards(t, hand_of(1));
}

void take_penalty_card(Game& g) {
  Gameplay& t = *g.gameplay;
  if (t.grab_cards <= 0) {
    t.grabbing_cards = 0;
    return;
  }
  move_card(g, hand_of(t.current_player));
  if (t.current_player == 1) sort_cards(t, hand_of(1));
  --t.grab_cards;
}

void recycle_stack(Game& g) {
  Gameplay& t = *g.gameplay;
  if (!room_for_extra_deck(t)) ++t.bound_recycles;
  const int top = card_top(t, kStack, false);
  for (int i = 0; i < static_cast<int>(t.cards.size()); ++i)
    if (t.cards[i].card_position == kStack && i != top) t.cards[i].card_position = kDeck;
  shuffle_deck(g);
}

void add_extra_deck(Game& g) {
  Gameplay& t = *g.gameplay;
  message_create(g, marked(N_("Added an extra deck of cards!")));
  const std::vector<Card> deck = build_deck();
  t.cards.insert(t.cards.end(), deck.begin(), deck.end());
  shuffle_deck(g);
}

bool room_for_extra_deck(const Gameplay& t) {
  return static_cast<int>(t.cards.size()) < kMostDecks * kDeckSize;
}

void serve_penalty_from_empty_deck(Game& g) {
  Gameplay& t = *g.gameplay;
  if (room_for_extra_deck(t)) {
    add_extra_deck(g);
  } else {
    t.grab_cards = 0;
  }
}

bool hand_emptied(const Gameplay& t) {
  const std::array<int, 8> n = hand_sizes(t);
  for (int seat = 1; seat <= t.player_count; ++seat)
    if (n[seat] == 0) return true;
  return false;
}

}  // namespace pesten
