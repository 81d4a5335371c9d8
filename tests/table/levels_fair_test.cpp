// SPDX-License-Identifier: GPL-3.0-or-later
// The levels see only their seat's view: positions whose hidden cards (the other hands and
// the deck) are dealt again, the view the same, get the same choices from every level. The
// hard level's guesses weigh what the seats showed, and its search fits in the seat's wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/pace.h"
#include "support/table_setup.h"
#include "table/levels/level.h"
#include "table/levels/playout.h"
#include "table/levels/search.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

using testing::card;

class LevelsFair : public testing::TableTest {
 protected:
  // A shuffled deck dealt to 2..5 seats of 1..8 cards, a top card, sometimes a penalty or a
  // named suit, and a few seats that showed they held nothing for some top.
  Gameplay& position(Random& random) {
    std::vector<Card> deck = build_deck();
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i)
      std::swap(deck[i], deck[random.below(i + 1)]);
    const int players = 2 + random.below(4);
    std::vector<std::vector<Card>> piles(2 + players);
    auto next = deck.begin();
    for (int seat = 1; seat <= players; ++seat)
      for (int n = 1 + random.below(8); n > 0; --n) piles[hand_of(seat)].push_back(*next++);
    piles[kStack] = {*next++, *next++};
    piles[kDeck].assign(next, deck.end());
    for (std::size_t p = 0; p < piles.size(); ++p)
      for (Card& c : piles[p]) c.card_position = static_cast<int>(p);
    const int seat = 1 + random.below(players);
    Gameplay& t = place(piles, players, seat);
    if (random.below(4) == 0) t.grab_cards = 2;
    if (random.below(5) == 0) t.force_colour = random.below(4);
    for (int s = 1; s <= players; ++s) {
      if (s == seat || random.below(2)) continue;
      t.shown.push_back(
          {.seat = s, .top = deck[random.below(kCardsPerDeck)], .held = card_count(t, hand_of(s))});
    }
    return t;
  }

  // Deals the cards that `seat` cannot see again, each place keeping its count.
  static void deal_hidden_again(Gameplay& t, int seat, Random& random) {
    std::vector<int> slots;
    for (int s = 0; s < static_cast<int>(t.cards.size()); ++s) {
      const int p = t.cards[s].card_position;
      if (p == kDeck || (p != kStack && p != hand_of(seat))) slots.push_back(s);
    }
    for (int i = static_cast<int>(slots.size()) - 1; i > 0; --i) {
      const int j = random.below(i + 1);
      std::swap(t.cards[slots[i]].card_colour, t.cards[slots[j]].card_colour);
      std::swap(t.cards[slots[i]].card_value, t.cards[slots[j]].card_value);
    }
  }
};

struct Choices {
  std::vector<int> cards;
  std::vector<std::optional<int>> suits;
  bool operator==(const Choices&) const = default;
};

Choices choices(const SeatView& v) {
  Choices c;
  for (const Level* level : {&easy_level(), &normal_level(), &hard_level()}) {
    c.cards.push_back(level->choose_card(v));
    c.suits.push_back(level->choose_suit(v));
  }
  return c;
}

TEST_F(LevelsFair, NoChoiceChangesWithTheHiddenCards) {
  Random random(31);
  int changed_hidden = 0;
  for (int n = 0; n < 30; ++n) {
    Gameplay& t = position(random);
    const int seat = t.current_player;
    const SeatView v = seat_view(t, seat);
    const Choices before = choices(v);
    for (int again = 0; again < 2; ++again) {
      const std::vector<Card> was = t.cards;
      deal_hidden_again(t, seat, random);
      if (t.cards != was) ++changed_hidden;
      ASSERT_EQ(seat_view(t, seat), v) << "position " << n;
      EXPECT_EQ(choices(seat_view(t, seat)), before) << "position " << n;
    }
  }
  EXPECT_GT(changed_hidden, 50);  // the deals moved cards, or the test proves nothing
}

// Four seats of five cards, seat 2 to move, the five of hearts on top.
Gameplay& four_hands(testing::TableTest& test) {
  std::vector<std::vector<Card>> piles(2 + 4);
  piles[kStack] = testing::cards_at(kStack, {"9C", "5H"});
  std::vector<Card> rest;
  for (const Card& c : build_deck())
    if (c != card("9C", kDeck) && c != card("5H", kDeck)) rest.push_back(c);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const int seat = 1 + static_cast<int>(i / 5);
    rest[i].card_position = seat <= 4 ? hand_of(seat) : kDeck;
    piles[rest[i].card_position].push_back(rest[i]);
  }
  return test.place(piles, 4, 2);
}

// Cards in each seat's guessed hands that `fits` finds, out of 400 guesses of five cards.
template <class Fits>
std::array<double, 5> share_of_guesses(const SeatView& v, Fits fits) {
  std::array<double, 5> share{};
  PlayoutRandom r(7);
  constexpr int kGuesses = 400;
  for (int n = 0; n < kGuesses; ++n) {
    const std::optional<World> w = guess_world(v, r);
    EXPECT_TRUE(w);
    if (!w) return share;
    for (int seat = 1; seat <= 4; ++seat)
      for (const Card& c : w->hands[seat])
        if (fits(c)) share[seat] += 1.0 / (5 * kGuesses);
  }
  return share;
}

// Seat 3 drew on the five of hearts holding its five cards; seat 1 did the same, but seat 1
// may keep a card back; seat 4 showed nothing.
TEST_F(LevelsFair, GuessesWeighWhatTheSeatsShowed) {
  Gameplay& t = four_hands(*this);
  for (int seat : {1, 3}) t.shown.push_back({.seat = seat, .top = card("5H", kStack), .held = 5});
  const SeatView v = seat_view(t, 2);
  ASSERT_EQ(v.shown.size(), 2u);
  // Cards that could have been laid on the five of hearts.
  const std::array<double, 5> fit = share_of_guesses(
      v, [&](const Card& c) { return card_matches(c, card("5H", kStack), -1, t.rules); });
  EXPECT_LT(fit[3], 0.02);    // a computer seat lays whenever it can
  EXPECT_GT(fit[4], 0.2);     // about one card in four fits a heart or a five
  EXPECT_GT(fit[1], fit[3]);  // seat 1 weighed, not ruled out
  EXPECT_LT(fit[1], fit[4] / 2);
}

// Seat 3 drew on the five of hearts holding its five cards. The easy and the normal level
// lay whenever they can; the hard level may draw to hold its cards back, so its draw is
// weighed as seat 1's is.
TEST_F(LevelsFair, AHardSeatsDrawIsNoProof) {
  std::array<double, 3> fit{};
  for (int level : {kEasyLevel, kNormalLevel, kHardLevel}) {
    Gameplay& t = four_hands(*this);
    t.ai_level = level;
    t.shown.push_back({.seat = 3, .top = card("5H", kStack), .held = 5});
    fit[level] = share_of_guesses(seat_view(t, 2), [&](const Card& c) {
      return card_matches(c, card("5H", kStack), -1, t.rules);
    })[3];
  }
  EXPECT_LT(fit[kEasyLevel], 0.02);
  EXPECT_LT(fit[kNormalLevel], 0.02);
  EXPECT_GT(fit[kHardLevel], 2 * fit[kNormalLevel] + 0.02);
}

// Seat 3 laid the six of hearts on the five holding five cards, and has drawn one since: at
// the easy level the highest it could lay, so it held no higher heart and no joker; the
// normal level's card tells nothing.
TEST_F(LevelsFair, AnEasySeatsCardTellsWhatElseItHeld) {
  for (int level : {kEasyLevel, kNormalLevel}) {
    Gameplay& t = four_hands(*this);
    t.ai_level = level;
    t.shown.push_back({.seat = 3, .top = card("5H", kStack), .held = 5, .laid_value = 6});
    t.laid_by[3] = 1;
    const SeatView v = seat_view(t, 2);
    ASSERT_EQ(v.shown.size(), level == kEasyLevel ? 1u : 0u) << level;
    EXPECT_EQ(v.shown.empty() ? 0 : v.shown[0].kept, level == kEasyLevel ? 4 : 0);
    const std::array<double, 5> higher = share_of_guesses(v, [&](const Card& c) {
      return c.card_value > 6 && card_matches(c, card("5H", kStack), -1, t.rules);
    });
    // Four of its five cards are held from then; the fifth came since.
    if (level == kEasyLevel)
      EXPECT_LT(higher[3], higher[4] / 3);
    else
      EXPECT_GT(higher[3], higher[4] / 2);
    EXPECT_GT(higher[4], 0.1) << level;
  }
}

// Five seats with full hands and a choice among many cards: the hard seat thinks through its
// whole search in slices during its wait, one plan from the first frame to the last, and
// lays the card that the search thought through at once would lay.
TEST_F(LevelsFair, HardChoosesWithinItsWait) {
  std::vector<std::vector<Card>> piles = {
      testing::cards_at(
          kDeck, {"4S", "5S", "6S", "9S", "10S", "3C", "4C", "6C", "7C", "9C", "AH", "*B", "*U"}),
      testing::cards_at(kStack, {"9D", "5H"}),
      testing::cards_at(hand_of(1), {"3D", "4D", "6D", "10D", "QD", "KD", "QS", "KS"}),
      testing::cards_at(hand_of(2), {"3H", "4H", "6H", "9H", "10H", "QH", "KH", "10C"}),
      testing::cards_at(hand_of(3), {"JH", "JS", "5C", "5D", "7H", "8H", "2H", "*R"}),
      testing::cards_at(hand_of(4), {"AS", "2S", "3S", "7S", "8S", "AC", "2C", "8D"}),
      testing::cards_at(hand_of(5), {"8C", "JC", "QC", "KC", "AD", "2D", "7D", "JD"})};
  Gameplay& t = place(piles, 5, 3);
  t.ai_level = kHardLevel;
  const SeatView v = seat_view(t, 3);
  PlayoutRandom r(1);
  ASSERT_TRUE(guess_world(v, r)) << "a whole deck, or no guess adds up";
  std::vector<double> scores;
  ASSERT_EQ(card_options(v, scores).size(), static_cast<std::size_t>(kMostOptions));
  const Card expected = v.hand[hard_level().choose_card(v)];

  // The slices the search takes, a frame's work each; the seat lays once they are thought
  // and its wait is over.
  const int wait = computer_wait_frames(Pace::normal);
  std::unique_ptr<Plan> alone = hard_level().plan(v);
  ASSERT_NE(alone, nullptr);
  int slices = 1;
  while (!alone->think(work_per_frame(wait))) ++slices;
  EXPECT_EQ(alone->choice().index, hard_level().choose_card(v));
  const Plan* plan = nullptr;
  int frames = 0;
  while (t.current_player == 3 && card_count(t, hand_of(3)) == 8 && frames < 10 * wait) {
    computer_turn(g());
    ++frames;
    if (frames == 1) plan = t.plan.get();
    if (t.current_player == 3 && card_count(t, hand_of(3)) == 8) {
      ASSERT_NE(t.plan.get(), nullptr) << "frame " << frames;
      EXPECT_EQ(t.plan.get(), plan) << "the search began again at frame " << frames;
    }
  }
  EXPECT_NE(plan, nullptr);
  EXPECT_EQ(frames, std::max(wait, slices));
  EXPECT_EQ(deck_index(stack_top(t)), deck_index(expected));
}

}  // namespace
}  // namespace pesten
