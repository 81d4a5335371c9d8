// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_pile.h"

#include "core/game.h"
#include "table/table_signs.h"

namespace pesten {
namespace {

// Reorders the table's card list and starts card flights. A shuffle rebuilds the list with the
// deck's cards first, a draw changes the position of the deck's top card, and laying a card moves
// it to the end of the list. A flight names its card by slot, so reordering has to renew
// move_card_id. Sounds and shuffles draw from one random generator, so a shuffle follows its
// seeding directly.
void play_take_card_sound(Game& g) {
  static constexpr SoundId kTakeCard[] = {SoundId::take_card_1, SoundId::take_card_2,
                                          SoundId::take_card_3};
  g.audio.play(kTakeCard[g.random.below(3)]);
}

// Shuffles with the generator as it has just been seeded.
void shuffle_seeded(Game& g) {
  Gameplay& t = *g.gameplay;

  const std::vector<int> deck = get_cards(t, kDeck);
  const int n = static_cast<int>(deck.size());
  std::vector<bool> taken(n, false);
  std::vector<Card> shuffled;
  std::vector<int> new_slot_of(t.cards.size(), -1);
  shuffled.reserve(t.cards.size());
  for (int i = 0; i < n; ++i) {
    // A slot already taken is drawn again: with n = 3 and draws 1, 1, 0, the second 1 is skipped.
    int r = g.random.below(n);
    while (taken[r]) r = g.random.below(n);
    taken[r] = true;
    new_slot_of[deck[r]] = static_cast<int>(shuffled.size());
    shuffled.push_back(t.cards[deck[r]]);
  }
  // Cards outside the deck follow it in their old relative order.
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

void start_shuffle(Game& g) {
  g.audio.play(SoundId::shuffle_deck);
  g.gameplay->shuffle_cards = 1;
}

}  // namespace

void shuffle_deck(Game& g) {
  start_shuffle(g);
  g.random.reseed();
  shuffle_seeded(g);
}

std::uint64_t shuffle_new_deal(Game& g, std::optional<std::uint64_t> deal) {
  start_shuffle(g);
  const std::uint64_t number = deal ? *deal : g.random.reseed_for_deal();
  if (deal) g.random.reseed_with(*deal);
  shuffle_seeded(g);
  return number;
}

void move_card(Game& g, int position) {
  Gameplay& t = *g.gameplay;
  play_take_card_sound(g);
  t.move_card_id = card_top(t, kDeck, false);
  t.move_card_op = kDeck;
  t.move_card_perc = 0;
  t.move_card_index = -1;
  // Sorted while the drawn card still counts as the deck's, so it is not yet part of the hand.
  if (position == hand_of(1)) sort_cards(t, hand_of(1));
  t.cards[t.move_card_id].card_position = position;
}

void stack_card(Game& g, int slot) {
  Gameplay& t = *g.gameplay;
  // Has to come before the card moves and force_colour is cleared, because it records the suit and
  // banner showing now.
  hold_signs(t);
  play_take_card_sound(g);
  Card laid = t.cards[slot];
  const int from = laid.card_position;
  int index = 0;
  // Counts the same hand's cards in front of this one: with hand cards in slots 3, 7 and 9, slot 9
  // gives 2.
  for (int i = 0; i < slot; ++i) index += t.cards[i].card_position == from;
  t.move_card_index = index;
  t.move_card_held = card_count(t, from);
  t.move_card_lift = 0;
  t.cards.erase(t.cards.begin() + slot);
  laid.card_position = kStack;
  t.cards.push_back(laid);
  t.move_card_id = static_cast<int>(t.cards.size()) - 1;
  t.move_card_op = from;
  t.move_card_perc = 0;
  t.force_colour = -1;
}

}  // namespace pesten
