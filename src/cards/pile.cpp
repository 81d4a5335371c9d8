#include "cards/pile.h"

#include <algorithm>

#include "app/game.h"
#include "table/gameplay.h"

namespace pesten {
namespace {

void play_take_card_sound(Game& g) {
  static constexpr SoundId kTakeCard[] = {SoundId::take_card_1, SoundId::take_card_2,
                                          SoundId::take_card_3};
  g.audio.play(kTakeCard[g.random.below(3)]);
}

}  // namespace

int card_count(const Gameplay& t, int position) {
  return static_cast<int>(std::count_if(
      t.cards.begin(), t.cards.end(), [&](const Card& c) { return c.card_position == position; }));
}

int card_top(const Gameplay& t, int position, bool exclude_moving) {
  int top = 0;
  for (int i = 0; i < static_cast<int>(t.cards.size()); ++i) {
    if (t.cards[i].card_position != position) continue;
    if (exclude_moving && i == t.move_card_id) continue;
    top = i;
  }
  return top;
}

std::vector<int> get_cards(const Gameplay& t, int position) {
  std::vector<int> slots;
  for (int i = 0; i < static_cast<int>(t.cards.size()); ++i)
    if (t.cards[i].card_position == position) slots.push_back(i);
  return slots;
}

void sort_cards(Gameplay& t, int position) {
  const std::vector<int> slots = get_cards(t, position);
  std::vector<int> order(slots.size());  // indexes into `slots`, sorted by card
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Card& x = t.cards[slots[a]];
    const Card& y = t.cards[slots[b]];
    if (x.card_colour != y.card_colour) return x.card_colour < y.card_colour;
    return x.card_value < y.card_value;
  });
  std::vector<Card> sorted;
  sorted.reserve(order.size());
  int moving_to = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.push_back(t.cards[slots[order[i]]]);
    if (slots[order[i]] == t.move_card_id) moving_to = slots[i];
  }
  for (std::size_t i = 0; i < slots.size(); ++i) t.cards[slots[i]] = sorted[i];
  if (moving_to != -1) t.move_card_id = moving_to;
}

void shuffle_deck(Game& g) {
  Gameplay& t = *g.gameplay;
  g.audio.play(SoundId::shuffle_deck);
  t.shuffle_cards = 1;
  g.random.reseed();

  const std::vector<int> deck = get_cards(t, kDeck);
  const int n = static_cast<int>(deck.size());
  std::vector<bool> taken(n, false);
  std::vector<Card> shuffled;
  std::vector<int> new_slot_of(t.cards.size(), -1);
  shuffled.reserve(t.cards.size());
  for (int i = 0; i < n; ++i) {
    int r = g.random.below(n);
    while (taken[r]) r = g.random.below(n);
    taken[r] = true;
    new_slot_of[deck[r]] = static_cast<int>(shuffled.size());
    shuffled.push_back(t.cards[deck[r]]);
  }
  for (int i = 0; i < static_cast<int>(t.cards.size()); ++i) {
    if (t.cards[i].card_position == kDeck) continue;
    new_slot_of[i] = static_cast<int>(shuffled.size());
    shuffled.push_back(t.cards[i]);
  }
  // The flight refers to its card by slot: follow the card, so the flight never jumps.
  if (t.move_card_id >= 0 && t.move_card_id < static_cast<int>(new_slot_of.size()))
    t.move_card_id = new_slot_of[t.move_card_id];
  t.cards = std::move(shuffled);
}

void move_card(Game& g, int position) {
  Gameplay& t = *g.gameplay;
  play_take_card_sound(g);
  t.move_card_id = card_top(t, kDeck, false);
  t.move_card_op = kDeck;
  t.move_card_perc = 0;
  if (position == hand_of(1)) sort_cards(t, hand_of(1));
  t.cards[t.move_card_id].card_position = position;
}

void stack_card(Game& g, int slot) {
  Gameplay& t = *g.gameplay;
  play_take_card_sound(g);
  Card laid = t.cards[slot];
  const int from = laid.card_position;
  t.cards.erase(t.cards.begin() + slot);
  laid.card_position = kStack;
  t.cards.push_back(laid);
  t.move_card_id = static_cast<int>(t.cards.size()) - 1;
  t.move_card_op = from;
  t.move_card_perc = 0;
  t.force_colour = -1;
}

}  // namespace pesten
