// SPDX-License-Identifier: GPL-3.0-or-later
// The computer levels' choices: each level picks among the cards the rules allow, the easy
// one as the table always has, the others by what they keep back, and none by a hidden card.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/table_setup.h"
#include "table/levels/level.h"
#include "table/levels/playout.h"
#include "table/rules.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

using testing::cards_at;
using testing::name_of;

using LevelTest = testing::TableTest;

// Asks the computer levels for a card or a suit and checks the answer against named hands, the
// table's own choice and the limits of what a seat may know. A Choice row becomes a table in
// deal(), seat_view() reduces it to what seat 2 sees, and the level answers from that view. The
// later tests use table_with_hidden(), where the seed changes just the cards seat 2 cannot see.
// From the same view guess_world() fills in the hidden cards, and play_out() plays such a guess to
// its end.
struct Choice {
  const char* what;
  int level;
  int players;
  const char* top;
  int grab;
  std::vector<const char*> hand;  // seat 2's
  std::array<int, 7> others{};    // hand counts by seat; seat 2's is its hand
  const char* expected;           // nullptr: draw
};

class LevelChoice : public testing::TableTest, public ::testing::WithParamInterface<Choice> {};

// Seat 2 to move, direction +1, so seat 3 is next; the other hands hold plain cards.
Gameplay& deal(testing::TableTest& test, const Choice& c) {
  std::vector<std::vector<Card>> piles = {
      cards_at(kDeck, {"4S", "5S", "6S", "9S", "10S", "3C", "4C", "5C"}),
      cards_at(kStack, {"9D", c.top})};
  std::vector<Card> hand;
  for (const char* n : c.hand) hand.push_back(testing::card(n, hand_of(2)));
  piles.push_back(hand);
  // Eighteen plain cards, taken in order across the seats so that no two of them get the same
  // entry. A row's counts, seat 2's aside, may therefore add up to 18 at most; kFull uses 15.
  static const char* kFiller[] = {"3D", "4D", "5D", "6D",  "10D", "QD", "KD", "3H", "4H",
                                  "5H", "6H", "9H", "10H", "QH",  "KH", "QS", "KS", "QC"};
  int next = 0;
  for (int seat = 1; seat <= c.players; ++seat) {
    // Seat 2's hand comes from the row and is already among the piles.
    if (seat == 2) continue;
    std::vector<Card> other;
    for (int n = 0; n < c.others[seat]; ++n)
      other.push_back(testing::card(kFiller[next++], hand_of(seat)));
    piles.push_back(other);
  }
  Gameplay& t = test.place(piles, c.players, 2);
  t.grab_cards = c.grab;
  return t;
}

TEST_P(LevelChoice, LaysTheCardItShould) {
  const Choice& c = GetParam();
  const Gameplay& t = deal(*this, c);
  const SeatView v = seat_view(t, 2);
  // The answer is an index into the view's hand, with -1 for a draw; it is not a slot of the
  // table's cards.
  const int index = level_of(c.level).choose_card(v);
  if (!c.expected) {
    EXPECT_EQ(index, -1) << c.what;
    return;
  }
  ASSERT_NE(index, -1) << c.what;
  // A level must pick from the cards the rules allow, and this is checked apart from whether it
  // picked the expected one.
  EXPECT_TRUE(std::count(v.playable.begin(), v.playable.end(), index)) << c.what;
  EXPECT_EQ(name_of(v.hand[index]), c.expected) << c.what;
}

// Entries go by seat number, so index 0 is unused and seat 2's 0 is skipped: seats 1, 3 and 4 hold
// five cards each.
constexpr std::array<int, 7> kFull = {0, 5, 0, 5, 5, 0, 0};
// Seat 3, the next to play after seat 2, is down to one card and may go out on its turn.
constexpr std::array<int, 7> kNextHasOne = {0, 5, 0, 1, 5, 0, 0};

// The rows come in pairs that show one reason at a time. With KH and 8H on 5H both fit, and the
// eight is laid first so that the king is left to finish with. On 5C with the next seat at one
// card, 8C is preferred to the higher 10C because it skips that seat.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelChoice,
    ::testing::Values(
        // The easy level is the table's choice: the highest, of equal values the first.
        Choice{"easy highest first", kEasyLevel, 4, "QD", 0, {"QH", "QC", "3D"}, kFull, "QH"},
        Choice{"easy lays the joker", kEasyLevel, 4, "7H", 0, {"*R", "9H", "KC"}, kFull, "*R"},
        Choice{"easy draws", kEasyLevel, 4, "7H", 0, {"9C", "KC"}, kFull, nullptr},
        Choice{"normal keeps the joker", kNormalLevel, 4, "7H", 0, {"*R", "9H", "KC"}, kFull, "9H"},
        Choice{"normal keeps the jack", kNormalLevel, 4, "7H", 0, {"JH", "3H", "KC"}, kFull, "3H"},
        Choice{"normal answers with a two first",
               kNormalLevel,
               4,
               "2S",
               2,
               {"*B", "2H", "5S"},
               kFull,
               "2H"},
        Choice{
            "normal keeps a plain last card", kNormalLevel, 4, "5H", 0, {"KH", "8H"}, kFull, "8H"},
        Choice{"normal keeps a plain card after the jack",
               kNormalLevel,
               4,
               "5H",
               0,
               {"4H", "JH"},
               kFull,
               "JH"},
        Choice{"normal sheds the higher",
               kNormalLevel,
               4,
               "5H",
               0,
               {"3H", "KH", "9C", "4S"},
               kFull,
               "KH"},
        Choice{"normal skips a seat about to go out",
               kNormalLevel,
               4,
               "5C",
               0,
               {"9C", "8C", "10C"},
               kNextHasOne,
               "8C"},
        Choice{"normal gives the penalty to a seat about to go out",
               kNormalLevel,
               4,
               "5C",
               0,
               {"9C", "2C", "10C"},
               kNextHasOne,
               "2C"},
        Choice{
            "hard keeps the joker", kHardLevel, 4, "7H", 0, {"*R", "9H", "KC", "4C"}, kFull, "9H"},
        Choice{"hard keeps a plain last card", kHardLevel, 4, "5H", 0, {"KH", "8H"}, kFull, "8H"},
        Choice{"hard skips a seat about to go out",
               kHardLevel,
               4,
               "5C",
               0,
               {"9C", "8C", "10C", "KD"},
               kNextHasOne,
               "8C"},
        Choice{"hard passes the penalty to a seat about to go out",
               kHardLevel,
               4,
               "5C",
               0,
               {"9C", "2C", "10C", "KD"},
               kNextHasOne,
               "2C"}),
    [](const auto& info) { return testing::test_name(info.param.what); });

TEST_F(LevelTest, NormalWeighsCardsByTheHouseRules) {
  struct Case {
    const char* key;
    Choice choice;  // `expected` is the choice without the rule
    const char* with_rule;
  };
  const Case cases[] = {
      // Laid alone, a card that plays again leaves the seat to draw, as a seven does.
      {"rule_king", {"king", kNormalLevel, 4, "5H", 0, {"KH", "5C", "9D"}, kFull, "KH"}, "5C"},
      // A special card may be the last, so keeping only the eight back is no fault.
      {"rule_finish_special",
       {"special last", kNormalLevel, 4, "5H", 0, {"KH", "8H"}, kFull, "8H"},
       "KH"},
  };
  for (const Case& c : cases) {
    for (int rule : {0, 1}) {
      Gameplay& t = deal(*this, c.choice);
      ASSERT_TRUE(set_rule(t.rules, c.key, rule));
      const SeatView v = seat_view(t, 2);
      const int index = normal_level().choose_card(v);
      ASSERT_NE(index, -1) << c.key;
      EXPECT_EQ(name_of(v.hand[index]), rule ? c.with_rule : c.choice.expected)
          << c.key << " " << rule;
    }
  }
}

// Compares the easy level with preferred_card() over 300 random hands, so a change to either that
// makes them differ shows up here. The seed is fixed, so a failing round can be repeated.
TEST_F(LevelTest, EasyLaysWhatTheTableAlwaysLaid) {
  // Every kind of top card against hands from a shuffled deck, under and without a penalty.
  Random random(11);
  for (int round = 0; round < 300; ++round) {
    std::vector<Card> deck = build_deck();
    // Shuffles from the end down, swapping each card with one at or before its own place.
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i)
      std::swap(deck[i], deck[random.below(i + 1)]);
    // The hand has 1 to 6 cards, starting at deck[1]. The rest starts at deck[8] whatever the
    // hand's size, so the cards between the two are in no pile: in round 0 these are deck[2] to
    // deck[7].
    std::vector<Card> stack = {deck[0]}, hand(deck.begin() + 1, deck.begin() + 2 + round % 6),
                      rest(deck.begin() + 8, deck.end());
    stack[0].card_position = kStack;
    for (Card& c : hand) c.card_position = hand_of(3);
    for (Card& c : rest) c.card_position = kDeck;
    Gameplay& t = place({rest, stack, {}, hand}, 4, 3);
    // Every third round is played under a penalty of 2 and every fifth under a chosen suit, so a
    // round such as 15 has both.
    t.grab_cards = round % 3 == 0 ? 2 : 0;
    t.force_colour = round % 5 == 0 ? round % 4 : -1;
    const int index = easy_level().choose_card(seat_view(t, 3));
    // The level gives an index into the hand and preferred_card() a slot, so the index is
    // converted; -1 means a draw in both and passes through.
    const int slot = index == -1 ? -1 : get_cards(t, hand_of(3))[index];
    EXPECT_EQ(slot, preferred_card(t, 3)) << round;
  }
}

TEST_F(LevelTest, SuitIsTheOneHeldMost) {
  struct Case {
    std::vector<const char*> hand;
    int suit;
  };
  // In the second hand the two jacks of spades would outweigh the single heart if they were
  // counted. In the third, clubs and spades have one card each and the king's higher points
  // decide.
  const Case cases[] = {
      {{"3D", "9D", "KS"}, kDiamonds},
      {{"JS", "JS", "*R", "4H"}, kHearts},  // jacks and jokers follow any suit
      {{"3C", "KS"}, kSpades},              // equal counts: the more points
      {{"QC", "3S"}, kClubs},
  };
  for (const Case& c : cases) {
    std::vector<Card> hand;
    for (const char* n : c.hand) hand.push_back(testing::card(n, hand_of(2)));
    // Nothing but the hand is filled in, so the suit has to follow from the hand alone.
    SeatView v;
    v.hand = hand;
    EXPECT_EQ(normal_level().choose_suit(v), c.suit) << c.hand.front();
  }
  EXPECT_FALSE(easy_level().choose_suit(SeatView{}));  // the table's random suit
}

// A table in play whose hidden cards (the others' hands and the deck) are dealt from a
// shuffled deck by `seed`, with seat 2's hand and the stack the same every time.
Gameplay& table_with_hidden(testing::TableTest& test, std::uint64_t seed) {
  // The known cards are fixed first and taken out of a full deck by deck index, so that what is
  // left to shuffle holds none of them.
  std::vector<Card> known = {testing::card("9D", kStack), testing::card("7H", kStack)};
  const std::vector<Card> hand = cards_at(hand_of(2), {"*R", "9H", "KC", "JH", "7C", "3H"});
  std::vector<Card> hidden;
  for (const Card& c : build_deck()) {
    const auto same = [&](const Card& k) { return deck_index(k) == deck_index(c); };
    if (std::none_of(known.begin(), known.end(), same) &&
        std::none_of(hand.begin(), hand.end(), same))
      hidden.push_back(c);
  }
  Random random(seed);
  for (int i = static_cast<int>(hidden.size()) - 1; i > 0; --i)
    std::swap(hidden[i], hidden[random.below(i + 1)]);
  // The piles are indexed by card position, and six of them cover the deck, the stack and the
  // hands of seats 1 to 4.
  std::vector<std::vector<Card>> piles(6);
  for (std::size_t i = 0; i < hidden.size(); ++i) {
    // Seat 1 holds 4, seat 3 holds 1, seat 4 holds 6, the rest is the deck.
    const int position = i < 4 ? hand_of(1) : i < 5 ? hand_of(3) : i < 11 ? hand_of(4) : kDeck;
    hidden[i].card_position = position;
    piles[position].push_back(hidden[i]);
  }
  // The loop put nothing in these two piles, so the known cards can be assigned to them whole.
  piles[kStack] = known;
  piles[hand_of(2)] = hand;
  return test.place({piles[0], piles[1], piles[2], piles[3], piles[4], piles[5]}, 4, 2);
}

TEST_F(LevelTest, NoLevelSeesAHiddenCard) {
  for (int level = 0; level < kLevelCount; ++level) {
    std::optional<int> first;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      const Gameplay& t = table_with_hidden(*this, seed);
      const int choice = level_of(level).choose_card(seat_view(t, 2));
      // The first seed's answer is the measure for the others. Comparing indexes is enough, as
      // seat 2's hand has the same cards in the same order each time.
      if (!first) first = choice;
      EXPECT_EQ(choice, *first) << "level " << level << ", hidden cards " << seed;
    }
  }
}

TEST_F(LevelTest, AGuessKeepsWhatTheSeatKnows) {
  const Gameplay& t = table_with_hidden(*this, 5);
  const SeatView v = seat_view(t, 2);
  PlayoutRandom r(9);
  const std::optional<World> w = guess_world(v, r);
  // guess_world() may return nothing, so the result is tested before it is used.
  ASSERT_TRUE(w);
  // Hands in a World are indexed by seat number, and the seat's own hand must be copied, not
  // guessed.
  EXPECT_EQ(w->hands[2], v.hand);
  EXPECT_EQ(name_of(w->top), "7H");
  for (int seat : {1, 3, 4}) EXPECT_EQ(static_cast<int>(w->hands[seat].size()), v.hand_count[seat]);
  EXPECT_EQ(static_cast<int>(w->deck.size()), v.deck_count);
  // Every card of the deck once, and none that the seat can see among the guessed ones.
  std::array<int, kCardsPerDeck> seen{};
  for (int seat = 1; seat <= 4; ++seat)
    for (const Card& c : w->hands[seat]) ++seen[deck_index(c)];
  for (const Card& c : w->deck) ++seen[deck_index(c)];
  for (const Card& c : w->under) ++seen[deck_index(c)];
  ++seen[deck_index(w->top)];
  // A count of exactly 1 catches both kinds of mistake: a card guessed although the seat can see
  // it would count 2, and a forgotten one 0.
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
}

TEST_F(LevelTest, APlayOutEndsWithTheSeatThatWentOut) {
  const Gameplay& t = table_with_hidden(*this, 6);
  const SeatView v = seat_view(t, 2);
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    PlayoutRandom r(seed);
    // A new guess is made for each seed, since playing out uses up the hands of the World it is
    // given.
    std::optional<World> w = guess_world(v, r);
    ASSERT_TRUE(w);
    const int winner = play_out(*w, r);
    // The range is asserted first because the winner is then used as an index into the hands.
    ASSERT_GE(winner, 1);
    ASSERT_LE(winner, 4);
    EXPECT_TRUE(w->hands[winner].empty());
    // The default rules do not let a seat finish on a special card, and the play-out has to keep
    // to that as well.
    EXPECT_FALSE(is_special(w->top)) << "a seat went out on " << name_of(w->top);
  }
}

}  // namespace
}  // namespace pesten
