// SPDX-License-Identifier: GPL-3.0-or-later
// The house rules: what may be laid under each, what a laid or drawn card does, and the
// "Last card!" call with its penalties, through the same functions every seat plays by.
#include <gtest/gtest.h>

#include "support/table_setup.h"
#include "table/hit_areas.h"
#include "table/last_card.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/table_pile.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::card;
using testing::cards_at;

// One row of the table below: a rule set to a value, the position it is tried in, and the answer
// wanted from refusal(). The order of the members is the order of the bare values in each row, so
// a member added in the middle shifts every row.
struct HouseRuleCase {
  const char* what;
  const char* rule;
  int value;
  const char* top;
  int grab_cards;
  int seat, players;
  std::vector<const char*> hand;  // the card asked about first
  Refusal expected;
};

class HouseRuleLays : public testing::TableTest,
                      public ::testing::WithParamInterface<HouseRuleCase> {};

// Asks refusal() twice about the same card in the same position, first with the row's rule and
// then with default rules. The second answer has to differ, so a row cannot pass merely because
// the rule had no say in it.
TEST_P(HouseRuleLays, RefusalFollowsTheRuleInForce) {
  const HouseRuleCase& c = GetParam();
  std::vector<Card> hand;
  // The cards keep the row's order, which is what makes the first one listed the front of
  // get_cards() below.
  for (const char* n : c.hand) hand.push_back(card(n, hand_of(c.seat)));
  // The last card listed for the stack is its top, so the 9C lies beneath the card that has to be
  // matched.
  Gameplay& t = place({cards_at(kDeck, {"4S", "5S"}), cards_at(kStack, {"9C", c.top}), hand},
                      c.players, c.seat);
  // A key or value that set_rule() turns down ends the row here; going on would test the position
  // without its rule.
  ASSERT_TRUE(set_rule(t.rules, c.rule, c.value));
  t.grab_cards = c.grab_cards;
  // A slot is an index into t.cards, not a place in the hand, and refusal() takes the slot.
  const int slot = get_cards(t, hand_of(c.seat)).front();
  EXPECT_EQ(refusal(t, c.seat, slot), c.expected) << c.what;
  // Under the game's own rules the answer may differ; the rule alone makes the difference.
  t.rules = {};
  // A row with value 0 would state the rule switched off, leaving no difference to ask for; the
  // rows below all have a nonzero value.
  if (c.value != 0) {
    EXPECT_NE(refusal(t, c.seat, slot), c.expected) << c.what << " (rule off)";
  }
}

// The rows also take in computer seats, since both kinds of seat must get the same answers. In
// "same kind: two on joker", 5 cards are owed under *B and seat 2 holds 2H: with rule_stacking at
// 1 the two is refused as no answer to the penalty, while by default it may be laid. Each `what`
// becomes part of a test name through test_name(), and GoogleTest needs those names to be
// distinct.
INSTANTIATE_TEST_SUITE_P(
    Cases, HouseRuleLays,
    ::testing::Values(
        HouseRuleCase{"jack on anything",
                      "rule_jack_anything",
                      1,
                      "5H",
                      0,
                      1,
                      4,
                      {"JC", "KS"},
                      Refusal::none},
        HouseRuleCase{"computer jack on anything",
                      "rule_jack_anything",
                      1,
                      "9D",
                      0,
                      2,
                      4,
                      {"JS", "KC"},
                      Refusal::none},
        HouseRuleCase{"same kind: joker on two",
                      "rule_stacking",
                      1,
                      "2S",
                      2,
                      1,
                      4,
                      {"*R", "KS"},
                      Refusal::penalty},
        HouseRuleCase{"same kind: two on joker",
                      "rule_stacking",
                      1,
                      "*B",
                      5,
                      2,
                      4,
                      {"2H", "KS"},
                      Refusal::penalty},
        HouseRuleCase{"no raising: two on two",
                      "rule_stacking",
                      2,
                      "2S",
                      2,
                      3,
                      4,
                      {"2H", "KS"},
                      Refusal::penalty},
        HouseRuleCase{"no raising: joker on joker",
                      "rule_stacking",
                      2,
                      "*B",
                      5,
                      1,
                      4,
                      {"*R", "KS"},
                      Refusal::penalty},
        HouseRuleCase{
            "finish on a seven", "rule_finish_special", 1, "7C", 0, 1, 4, {"7H"}, Refusal::none},
        HouseRuleCase{"computer finishes on an ace",
                      "rule_finish_special",
                      1,
                      "3H",
                      0,
                      2,
                      2,
                      {"AH"},
                      Refusal::none},
        HouseRuleCase{
            "finish on a joker", "rule_finish_special", 1, "3H", 0, 1, 3, {"*R"}, Refusal::none}),
    [](const auto& info) { return testing::test_name(info.param.what); });

using HouseRules_ = testing::TableTest;

// The limits of each rule: what it must leave alone. The last row pins an order inside refusal():
// 9H on 2S matches neither suit nor value, so the answer is invalid even though a penalty is
// running and stacking is off.
TEST_F(HouseRules_, RulesThatStayAsTheyWere) {
  struct Case {
    const char* what;
    const char* rule;
    int value;
    const char* top;
    int grab;
    const char* laid;
    Refusal expected;
  };
  const Case cases[] = {
      // A jack on anything is still no answer to a penalty.
      {"jack under a penalty", "rule_jack_anything", 1, "2S", 2, "JS", Refusal::penalty},
      {"two on two, same kind", "rule_stacking", 1, "2S", 2, "2H", Refusal::none},
      {"joker on joker, same kind", "rule_stacking", 1, "*B", 5, "*R", Refusal::none},
      {"any kind by default", "rule_stacking", 0, "*B", 5, "2H", Refusal::none},
      {"the match still comes first", "rule_stacking", 2, "2S", 2, "9H", Refusal::invalid},
  };
  for (const Case& c : cases) {
    Gameplay& t = place(
        {cards_at(kDeck, {"4S"}), cards_at(kStack, {c.top}), cards_at(hand_of(1), {c.laid, "KD"})},
        4, 1);
    ASSERT_TRUE(set_rule(t.rules, c.rule, c.value));
    // Set to what the top card calls for, 2 under a two and 5 under a joker, because placing a
    // card on the stack is not the same as laying it.
    t.grab_cards = c.grab;
    EXPECT_EQ(refusal(t, 1, get_cards(t, hand_of(1)).front()), c.expected) << c.what;
  }
}

// The same king of spades is laid on 3S with the rule off and on. Two cards stay in the hand, so
// neither going out nor a last card plays a part in the result.
TEST_F(HouseRules_, KingPlaysAgainOnlyUnderItsRule) {
  for (int rule : {0, 1}) {
    Gameplay& t = place({cards_at(kDeck, {"4S"}), cards_at(kStack, {"3S"}),
                         cards_at(hand_of(2), {"KS", "9D", "5C"})},
                        4, 2);
    t.rules.rule_king = rule;
    // Names are stored from index 0, so index 1 belongs to seat 2.
    t.player_name[1] = "Emma";
    const AfterLay after = lay_card(g(), get_cards(t, hand_of(2)).front());
    EXPECT_EQ(after, rule ? AfterLay::plays_again : AfterLay::passes) << rule;
    EXPECT_EQ(t.current_player, rule ? 2 : 3) << rule;
    EXPECT_EQ(t.message_text, rule ? "Emma plays again" : "") << rule;
  }
}

// The deck holds a single card, which makes the draw certain: 5S fits the 3S by suit, 6D fits by
// neither suit nor value.
TEST_F(HouseRules_, ADrawnCardThatFitsMayBeLaidAtOnce) {
  struct Case {
    const char* what;
    int rule;
    const char* drawn;
    int seat_after;
  };
  const Case cases[] = {
      {"rule off: the turn passes", 0, "5S", 3},
      {"a card that fits: the turn stays", 1, "5S", 2},
      {"a card that does not fit: the turn passes", 1, "6D", 3},
  };
  for (const Case& c : cases) {
    Gameplay& t = place(
        {cards_at(kDeck, {c.drawn}), cards_at(kStack, {"3S"}), cards_at(hand_of(2), {"9D", "KH"})},
        4, 2);
    t.rules.rule_draw_play = c.rule;
    draw_one(g());
    EXPECT_EQ(t.current_player, c.seat_after) << c.what;
    // drawn_card is -1 when no drawn card is waiting to be laid, so it has to be set exactly when
    // the turn stays with seat 2.
    EXPECT_EQ(t.drawn_card != -1, c.seat_after == 2) << c.what;
  }
}

TEST_F(HouseRules_, AfterADrawOnlyTheDrawnCardOrAPass) {
  // Seat 2 draws 5S; the 3C it holds also fits but may not be laid now.
  Gameplay& t =
      place({cards_at(kDeck, {"5S"}), cards_at(kStack, {"3S"}), cards_at(hand_of(2), {"3C", "KH"})},
            4, 2);
  t.rules.rule_draw_play = 1;
  draw_one(g());
  ASSERT_EQ(t.current_player, 2);
  // The choice made for a seat must respect the limit too, or a computer seat would pick a card
  // that refusal() then turns down.
  EXPECT_EQ(preferred_card(t, 2), drawn_slot(t));
  // The draw moves the 3C from first to second in the hand's list; the name check on the next line
  // guards that assumption.
  const int other = get_cards(t, hand_of(2))[1];
  EXPECT_EQ(testing::name_of(t.cards[other]), "3C");
  // 3C matches the 3S by value, so only the pending draw can be the reason for the refusal.
  EXPECT_EQ(refusal(t, 2, other), Refusal::not_drawn);
  lay_card(g(), drawn_slot(t));
  EXPECT_EQ(t.current_player, 3);
  // Laying the drawn card must clear the mark, or the limit would carry over to the next seat.
  EXPECT_EQ(t.drawn_card, -1);

  // Seat 1 passes by pressing the deck again, and draws no second card.
  place(
      {cards_at(kDeck, {"4D", "5S"}), cards_at(kStack, {"3S"}), cards_at(hand_of(1), {"9D", "KH"}),
       cards_at(hand_of(2), {"QC"}), cards_at(hand_of(3), {"QD"}), cards_at(hand_of(4), {"QH"})},
      4, 1);
  table().rules.rule_draw_play = 1;
  ASSERT_TRUE(settle());
  const Rect deck = deck_area(g());
  tap((deck.x1 + deck.x2) / 2, (deck.y1 + deck.y2) / 2);
  ASSERT_TRUE(settle());
  // The turn staying here shows that the 5S was drawn, the last card in the deck's list; the 4D
  // does not fit the 3S and would have passed the turn.
  ASSERT_EQ(table().current_player, 1);
  EXPECT_EQ(card_count(table(), hand_of(1)), 3);
  const Rect again = deck_area(g());
  tap((again.x1 + again.x2) / 2, (again.y1 + again.y2) / 2);
  EXPECT_EQ(table().current_player, 2);
  // Two cards dealt and one drawn make 3. A fourth would mean that the second press was taken as
  // another draw instead of a pass.
  EXPECT_EQ(card_count(table(), hand_of(1)), 3);
}

// Seat 1 at a table of four under rule_last_card, named so the messages can be read.
struct LastCard : testing::TableTest {
  // Seats 2 to 4 by default hold no heart, joker, two, three, five or seven, so they have nothing
  // to lay on the 3H or on the 5H, 2H or 7H that seat 1 lays in these tests. Keep to that when
  // changing the hands, or their moves may disturb the messages and counts.
  Gameplay& deal(std::initializer_list<const char*> seat1,
                 std::initializer_list<const char*> seat2 = {"KS", "KC", "QS"}) {
    Gameplay& t =
        place({cards_at(kDeck, {"4D", "5D", "6D", "9C", "10C", "QC"}), cards_at(kStack, {"3H"}),
               cards_at(hand_of(1), seat1), cards_at(hand_of(2), seat2),
               cards_at(hand_of(3), {"KD", "QD", "10S"}), cards_at(hand_of(4), {"9S", "8S", "6S"})},
              4, 1);
    t.player_name = {"You", "Mary", "Tim", "Alan", "", ""};
    t.rules.rule_last_card = 1;
    return t;
  }
  void tap_rect(const Rect& r) { tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
  void tap_card(const char* name) {
    const std::vector<int> hand = get_cards(table(), hand_of(1));
    // The place in the hand, not the slot, picks the area to press, so the name is looked up
    // through the slot and the loop index is passed on.
    for (std::size_t i = 0; i < hand.size(); ++i)
      if (testing::name_of(table().cards[hand[i]]) == name)
        return tap_rect(seat1_card_area(g(), static_cast<int>(i)));
    // FAIL() leaves only this helper; the calling test runs on to its next check.
    FAIL() << name << " is not in seat 1's hand";
  }
  // Frames until seat 1's hand has `n` cards, the message as it then reads.
  std::string until_seat1_holds(int n) {
    // The limit of 2000 frames turns a hand that never reaches `n` into a failed check instead of
    // an endless loop. If the hand already has `n` cards no frame runs, and the message is read
    // just as the move left it.
    for (int i = 0; i < 2000 && card_count(table(), hand_of(1)) != n; ++i) tg.frame();
    return table().message_text;
  }
};

// Covers call or no call against lay or draw. From a hand of 2, laying leaves 1 and forgetting
// adds 2, making 3; drawing makes 3, and a false call adds 2 more, making 5.
TEST_F(LastCard, SeatOnesCallAndItsPenalties) {
  struct Case {
    const char* what;
    bool call;
    bool draw;  // press the deck instead of laying 5H
    int cards_after;
    const char* message;
  };
  const Case cases[] = {
      {"called and laid", true, false, 1, "You: Last card!"},
      {"forgot: 2 cards once the turn has passed", false, false, 3,
       "You forgot to call! 2 cards..."},
      {"called and drew: a false call", true, true, 5, "You called falsely! 2 cards..."},
      {"drew without calling", false, true, 3, ""},
  };
  for (const Case& c : cases) {
    Gameplay& t = deal({"5H", "9C"});
    // The last row expects an empty message, which text left over from an earlier row would spoil.
    t.message_text.clear();
    ASSERT_TRUE(settle()) << c.what;
    ASSERT_TRUE(last_card_button_shown(g())) << c.what;
    if (c.call) {
      tap_rect(last_card_area(g()));
      EXPECT_FALSE(last_card_button_shown(g())) << c.what;
    }
    if (c.draw) {
      tap_rect(deck_area(g()));
    } else {
      tap_card("5H");
      // The turn has passed as soon as the card is laid; the penalty for a forgotten call arrives
      // over later frames, while seat 2 is already to move.
      EXPECT_EQ(table().current_player, 2) << c.what;
    }
    EXPECT_EQ(until_seat1_holds(c.cards_after), c.message) << c.what;
    // Nothing more is owed, and the cards came from the deck.
    for (int i = 0; i < 200; ++i) tg.frame();
    // The count is checked again after more frames because a penalty paid twice would still pass
    // through the expected number on its way up.
    EXPECT_EQ(card_count(table(), hand_of(1)), c.cards_after) << c.what;
    EXPECT_EQ(table().owed_cards, 0) << c.what;
    EXPECT_EQ(table().forgot_seat, 0) << c.what;
  }
}

// The button belongs to the moment before the second-to-last card is laid: with three cards a call
// is too early, with one it is too late.
TEST_F(LastCard, ButtonOnlyWithTheRuleAndTwoCards) {
  struct Case {
    int rule;
    std::initializer_list<const char*> hand;
    bool shown;
  };
  for (const Case& c : {Case{1, {"5H", "9C"}, true}, Case{0, {"5H", "9C"}, false},
                        Case{1, {"5H", "9C", "QH"}, false}, Case{1, {"5H"}, false}}) {
    // deal() switches the rule on, so the row's value has to be written after it.
    deal(c.hand).rules.rule_last_card = c.rule;
    ASSERT_TRUE(settle());
    EXPECT_EQ(last_card_button_shown(g()), c.shown) << c.rule << " " << c.hand.size();
  }
}

// With hints, a hand with no card to lay greys the button and a press (or K) calls nothing:
// the call would be false. Without hints the button calls whatever the hand.
TEST_F(LastCard, HintsGreyTheButtonWhenNoCardCanBeLaid) {
  struct Case {
    int hints;
    std::initializer_list<const char*> hand;
    bool calls;
  };
  // On the 3H, 5H fits by suit, while 5C and 9C fit by neither suit nor value. Only hints together
  // with such a hand close the call.
  for (const Case& c : {Case{1, {"5H", "9C"}, true}, Case{1, {"5C", "9C"}, false},
                        Case{0, {"5C", "9C"}, true}, Case{0, {"5H", "9C"}, true}}) {
    SCOPED_TRACE(::testing::Message() << "hints " << c.hints << " " << *c.hand.begin());
    g().window->hints = c.hints;
    Gameplay& t = deal(c.hand);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(last_card_button_shown(g()));
    // Shown and open are separate states: a greyed button is still shown, as the line above
    // requires, but takes no call.
    EXPECT_EQ(last_card_call_open(g()), c.calls);
    tg.frame();
    // The button's face, among the card faces' gradients.
    const Rect r = last_card_area(g());
    std::vector<DrawCall> faces;
    // Card faces are drawn with the same call, so the button's is picked out by its left, top and
    // right edges.
    for (const DrawCall& f : tg.draw.named("round_rect_gradient"))
      if (f.args[0] == r.x1 && f.args[1] == r.y1 && f.args[2] == r.x2) faces.push_back(f);
    ASSERT_EQ(faces.size(), 1u);
    // A colour is grey when its three parts are equal, here arguments 5 to 7.
    const bool grey = faces[0].args[5] == faces[0].args[6] && faces[0].args[6] == faces[0].args[7];
    EXPECT_EQ(grey, !c.calls);
    tap_rect(last_card_area(g()));
    EXPECT_EQ(t.last_card_called, c.calls ? 1 : 0);
    EXPECT_EQ(t.current_player, 1) << "a press on the button is never a move";
    // Cleared so that the next check sees what the key did, not what the press left behind.
    t.last_card_called = 0;
    tg.key(Key::k);
    tg.frame();
    EXPECT_EQ(t.last_card_called, c.calls ? 1 : 0) << "K";
  }
}

TEST_F(LastCard, CaughtWithATwoTheNextSeatStillFacesThePenalty) {
  // Seat 1 lays a two as its second-to-last card and forgets: seat 2 is to answer the two,
  // and seat 1 takes its own 2 cards besides.
  Gameplay& t = deal({"2H", "9C"});
  ASSERT_TRUE(settle());
  tap_card("2H");
  EXPECT_EQ(until_seat1_holds(3), "You forgot to call! 2 cards...");
  EXPECT_EQ(t.current_player, 2);
  // The two penalties are kept apart: seat 1's cards for forgetting must not use up the 2 that
  // seat 2 still has to answer or take.
  EXPECT_EQ(t.grab_cards, 2);
  EXPECT_EQ(card_count(t, hand_of(2)), 3);
}

// A seven keeps the turn with the seat that laid it, so the missed call is noted in forgot_seat
// but no cards are handed out yet.
TEST_F(LastCard, AForgetfulSevenIsCaughtOnlyWhenTheTurnPasses) {
  Gameplay& t = deal({"7H", "9C"});
  ASSERT_TRUE(settle());
  tap_card("7H");
  ASSERT_TRUE(settle());
  EXPECT_EQ(t.forgot_seat, 1);
  EXPECT_EQ(card_count(t, hand_of(1)), 1);
  // Seat 1 draws instead of laying its last card: now the turn passes and it is caught.
  tap_rect(deck_area(g()));
  // One card left after the seven, one drawn and two for forgetting make 4.
  EXPECT_EQ(until_seat1_holds(4), "You forgot to call! 2 cards...");
}

TEST_F(LastCard, ComputersCallAndTheEasyLevelSometimesForgets) {
  struct Case {
    int level;
    int least, most;  // forgotten calls out of 400
  };
  // The calls are random at level 0, so a range is checked: 60 to 140 of 400 is 15 to 35 percent,
  // centred on one in four. Levels 1 and 2 may not forget once.
  for (Case c : {Case{0, 60, 140}, Case{1, 0, 0}, Case{2, 0, 0}}) {
    int forgot = 0;
    for (int i = 0; i < 400; ++i) {
      Gameplay& t = deal({"5H", "9C", "KH"}, {"KH", "QS"});
      t.ai_level = c.level;  // the deal's level, fixed when it was dealt
      // deal() gives seat 1 the move, so the turn is handed to seat 2 before it lays KH and is
      // left with one card.
      t.current_player = 2;
      lay_card(g(), get_cards(t, hand_of(2)).front());
      // No frame runs after lay_card(), so forgot_seat is read before the penalty can be dealt and
      // cleared.
      if (t.forgot_seat == 2) {
        ++forgot;
        EXPECT_EQ(t.message_text, "");
      } else {
        EXPECT_EQ(t.message_text, "Mary: Last card!");
      }
    }
    EXPECT_GE(forgot, c.least) << c.level;
    EXPECT_LE(forgot, c.most) << c.level;
  }
}

// An eight makes the next seat miss its turn, so seat 3 is passed over and seat 4 is to move. Both
// messages come from one lay and must share the text, the card's own first.
TEST_F(LastCard, TheCallJoinsTheCardsOwnMessage) {
  Gameplay& t = deal({"5H", "9C"}, {"8H", "KC"});
  // Level 1 does not forget the call, which keeps the expected message certain.
  t.ai_level = 1;
  t.current_player = 2;
  lay_card(g(), get_cards(t, hand_of(2)).front());
  EXPECT_EQ(t.message_text, "Tim misses a turn. Mary: Last card!");
  EXPECT_EQ(t.current_player, 4);
}

}  // namespace
}  // namespace pesten
