// SPDX-License-Identifier: GPL-3.0-or-later
// The play rules as a table of cases: what may be laid, what a laid card does, and where
// seat 1 and the computer seats differ.
#include <gtest/gtest.h>

#include "support/table_setup.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

using testing::card;
using testing::cards_at;

using RuleTest = testing::TableTest;

// One question to refusal(). The hand's length is part of the case: a single card brings in the
// last-card rule, while the extra KS keeps that rule out of the others.
struct LayCase {
  const char* what;
  const char* top;
  // The suit chosen with a jack, or -1 when no choice is in force.
  int force_colour;
  int grab_cards;
  int seat;
  int players;
  std::vector<const char*> hand;  // the card asked about first
  Refusal expected;
};

class LayRules : public testing::TableTest, public ::testing::WithParamInterface<LayCase> {};

TEST_P(LayRules, RefusalFollowsTheRules) {
  const LayCase& c = GetParam();
  std::vector<Card> hand;
  for (const char* n : c.hand) hand.push_back(card(n, hand_of(c.seat)));
  // The top card is listed after the 9C because the last card of a pile is its top.
  Gameplay& t = place({cards_at(kDeck, {"4S", "5S"}), cards_at(kStack, {"9C", c.top}), hand},
                      c.players, c.seat);
  // Set after place() has built the table, so the case's values are the ones refusal() sees.
  t.force_colour = c.force_colour;
  t.grab_cards = c.grab_cards;
  const int slot = get_cards(t, hand_of(c.seat)).front();
  EXPECT_EQ(refusal(t, c.seat, slot), c.expected) << c.what;
}

constexpr int kNone = -1;
// Under a penalty the ordinary match still decides the reason: on 2S the 9S matches by suit and
// gives penalty, while the 9H matches nothing and gives invalid. A last ace is allowed only for
// seat 1 with two seats, where it does not reverse the direction; a computer seat is refused even
// then. Descriptions become test names, which GoogleTest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayRules,
    ::testing::Values(
        LayCase{"same value", "7H", kNone, 0, 1, 4, {"7C", "KS"}, Refusal::none},
        LayCase{"same suit", "7H", kNone, 0, 1, 4, {"3H", "KS"}, Refusal::none},
        LayCase{"a joker on anything", "7H", kNone, 0, 1, 4, {"*R", "KS"}, Refusal::none},
        LayCase{"neither suit nor value", "7H", kNone, 0, 1, 4, {"3C", "KS"}, Refusal::invalid},
        LayCase{"chosen suit", "JS", kDiamonds, 0, 1, 4, {"5D", "KS"}, Refusal::none},
        LayCase{"any jack on a jack", "JS", kDiamonds, 0, 1, 4, {"JH", "KS"}, Refusal::none},
        LayCase{"not the chosen suit", "JS", kDiamonds, 0, 1, 4, {"5H", "KS"}, Refusal::invalid},
        LayCase{"the jack's own suit", "JS", kDiamonds, 0, 1, 4, {"5S", "KS"}, Refusal::invalid},
        LayCase{"anything on a joker", "*B", kNone, 0, 2, 4, {"3C", "KS"}, Refusal::none},
        LayCase{"penalty: matching other", "2S", kNone, 2, 1, 4, {"9S", "KS"}, Refusal::penalty},
        LayCase{"penalty: matching first", "2S", kNone, 2, 1, 4, {"9H", "KS"}, Refusal::invalid},
        LayCase{"penalty: a two", "2S", kNone, 2, 1, 4, {"2H", "KS"}, Refusal::none},
        LayCase{"penalty: a joker", "2S", kNone, 2, 3, 4, {"*U", "KS"}, Refusal::none},
        LayCase{"last card a seven", "7C", kNone, 0, 1, 4, {"7H"}, Refusal::last_card},
        LayCase{"last card plain", "3H", kNone, 0, 1, 4, {"5H"}, Refusal::none},
        LayCase{"seat 1 last ace, 2 seats", "3H", kNone, 0, 1, 2, {"AH"}, Refusal::none},
        LayCase{"seat 1 last ace, 3 seats", "3H", kNone, 0, 1, 3, {"AH"}, Refusal::last_card},
        LayCase{"computer last ace, 2 seats", "3H", kNone, 0, 2, 2, {"AH"}, Refusal::last_card},
        LayCase{"computer last jack", "3H", kNone, 0, 2, 4, {"JH"}, Refusal::last_card},
        LayCase{"last joker", "3H", kNone, 0, 1, 4, {"*R"}, Refusal::last_card}),
    [](const auto& info) { return testing::test_name(info.param.what); });

// On QD both queens match by value and tie, so QH wins by coming first, and 3D loses despite its
// matching suit. With a penalty on 2S, both 2H and the joker may be laid and the joker ranks
// higher.
TEST_F(RuleTest, PreferredCardIsTheHighestAndFirstInHandOrder) {
  struct Case {
    const char* top;
    int grab;
    std::initializer_list<const char*> hand;
    const char* expected;  // nullptr: none
  };
  const Case cases[] = {
      {"QD", 0, {"QH", "QC", "3D"}, "QH"}, {"5C", 0, {"KS", "9H", "AC"}, "AC"},
      {"2S", 2, {"2H", "9S", "*R"}, "*R"}, {"2S", 2, {"9S", "KS"}, nullptr},
      {"7C", 0, {"7H"}, nullptr},  // a last seven is never laid
  };
  for (const Case& c : cases) {
    Gameplay& t = place(
        {cards_at(kDeck, {"4S"}), cards_at(kStack, {c.top}), cards_at(hand_of(2), c.hand)}, 4, 2);
    t.grab_cards = c.grab;
    const int slot = preferred_card(t, 2);
    // A null expectation means no card may be laid, which preferred_card reports as -1. The other
    // branch asserts against -1 first, since the result is used as an index.
    if (!c.expected) {
      EXPECT_EQ(slot, -1) << c.top;
    } else {
      ASSERT_NE(slot, -1) << c.top;
      EXPECT_EQ(testing::name_of(t.cards[slot]), c.expected) << c.top;
    }
  }
}

// The first fields set up the table before the card is laid; the later ones are the state expected
// straight after lay_card returns.
struct EffectCase {
  const char* what;
  int players, seat, direction;
  const char* laid;
  int next_seat, direction_after, grab_after;
  const char* message;
  AfterLay after;
};

class Effects : public testing::TableTest, public ::testing::WithParamInterface<EffectCase> {};

// The joker on the stack accepts whatever the case lays, and the spare KD keeps that card from
// being the hand's last. No frame runs between laying and checking, so turn, direction and penalty
// must already have changed while the card is still to land.
TEST_P(Effects, LaidCardTakesEffectInOrder) {
  const EffectCase& c = GetParam();
  std::vector<Card> hand = {card(c.laid, hand_of(c.seat)), card("KD", hand_of(c.seat))};
  Gameplay& t = place({cards_at(kDeck, {"4S"}), cards_at(kStack, {"*B"}), hand}, c.players, c.seat);
  t.game_direction = c.direction;
  t.player_name = {"You", "Emma", "John", "Mary"};
  // Cleared so that an empty expected message proves lay_card wrote none.
  t.message_text.clear();
  const AfterLay after = lay_card(g(), get_cards(t, hand_of(c.seat)).front());
  EXPECT_EQ(after, c.after) << c.what;
  EXPECT_EQ(t.current_player, c.next_seat) << c.what;
  EXPECT_EQ(t.game_direction, c.direction_after) << c.what;
  EXPECT_EQ(t.grab_cards, c.grab_after) << c.what;
  EXPECT_EQ(t.message_text, c.message) << c.what;
  EXPECT_EQ(testing::name_of(t.cards[card_top(t, kStack, false)]), c.laid) << c.what;
}

// An ace with four seats reverses first and then passes, so seat 1 hands over to seat 4, not 2. An
// eight moves two seats: from 1 backward it skips 4 and reaches 3, and with two seats it returns
// to the one who laid it. Seat 1's jack keeps the turn until a suit is chosen, while a computer's
// jack passes at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, Effects,
    ::testing::Values(
        EffectCase{"seat 1 ace, 2 seats", 2, 1, 1, "AH", 2, 1, 0, "", AfterLay::passes},
        EffectCase{"seat 1 ace, 4 seats", 4, 1, 1, "AH", 4, -1, 0, "Change the direction...",
                   AfterLay::passes},
        EffectCase{"computer ace, 2 seats", 2, 2, 1, "AH", 1, -1, 0, "Emma changes the direction",
                   AfterLay::passes},
        EffectCase{"joker", 4, 1, 1, "*R", 2, 1, 5, "", AfterLay::passes},
        EffectCase{"two", 4, 3, -1, "2C", 2, -1, 2, "", AfterLay::passes},
        EffectCase{"seven", 4, 1, 1, "7C", 1, 1, 0, "Play another card...", AfterLay::plays_again},
        // The message names the seat the eight skips.
        EffectCase{"eight forward", 4, 1, 1, "8C", 3, 1, 0, "Emma misses a turn", AfterLay::passes},
        EffectCase{"eight backward", 4, 1, -1, "8C", 3, -1, 0, "Mary misses a turn",
                   AfterLay::passes},
        EffectCase{"eight, 2 seats", 2, 2, 1, "8C", 2, 1, 0, "You miss a turn", AfterLay::passes},
        EffectCase{"seat 1 jack", 3, 1, -1, "JC", 1, -1, 0, "", AfterLay::chooses_suit},
        EffectCase{"computer jack", 3, 2, 1, "JC", 3, 1, 0, "Emma chooses clubs",
                   AfterLay::passes}),
    [](const auto& info) { return testing::test_name(info.param.what); });

// The second lay_card takes seat 2's KD although the jack has already passed the turn to seat 3,
// so the test relies on lay_card itself not checking whose turn it is.
TEST_F(RuleTest, ComputerJackChoosesASuitAndLayingClearsIt) {
  Gameplay& t =
      place({cards_at(kDeck, {"4S"}), cards_at(kStack, {"3C"}), cards_at(hand_of(2), {"JC", "KD"})},
            3, 2);
  lay_card(g(), get_cards(t, hand_of(2)).front());
  // Only the range is checked, so the test does not depend on which suit the computer picks.
  EXPECT_GE(t.force_colour, 0);
  EXPECT_LE(t.force_colour, 3);
  // The chosen suit replaces the jack's own, but the value to match stays a jack, which is why
  // another jack of any suit still fits.
  EXPECT_EQ(valid_suit(t), t.force_colour);
  EXPECT_EQ(valid_value(t), kJack);
  lay_card(g(), get_cards(t, hand_of(2)).front());  // any card laid ends the choice
  EXPECT_EQ(t.force_colour, -1);
}

}  // namespace
}  // namespace pesten
