// SPDX-License-Identifier: GPL-3.0-or-later
// Hints for new players: a refused card explained in plain words, and seat 1's cards that may
// not be laid dimmed; without hints the table reads and looks as it always did.
#include <gtest/gtest.h>

#include <string>

#include "support/card_calls.h"
#include "support/table_setup.h"
#include "table/hit_areas.h"
#include "table/table_pile.h"
#include "table/table_timing.h"
#include "values/house_rules.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::card;
using testing::cards_at;

// Seat 1's help is checked in two forms through a running table: the words heard after pressing a
// refused card, and the tint and height at which the hand is drawn. A test sets the window's hints
// flag, places the cards, and lets the table settle when it is seat 1's turn; only then does it
// press a card or record a frame. The refusal cases run twice over one fixture, without and with
// hints, so each pass places its table anew. The drawing tests share one three-card hand and read
// the result back from the recorded draw calls.
struct HintCase {
  const char* what;
  const char* rule;  // a house rule set to `value`, or nullptr
  int value;
  const char* top;
  int force_colour;  // a suit chosen with a jack, or -1
  int grab;
  std::initializer_list<const char*> hand;
  const char* pressed;  // the card of the hand that is pressed
  const char* drawn;    // the card just drawn, or nullptr
  int players;
  const char* plain;  // what seat 1 hears without hints
  const char* hint;   // and with them
};

struct Hints : testing::TableTest {
  // Goes through the table's own hit area rather than calling the play code, so the press takes
  // the path a player's would. If the hand held two cards of that name, the first would be
  // pressed.
  void tap_card(const char* name) {
    const std::vector<int> hand = get_cards(table(), hand_of(1));
    for (std::size_t i = 0; i < hand.size(); ++i) {
      if (testing::name_of(table().cards[hand[i]]) != name) continue;
      // The place in get_cards is also the place along the row, so the loop index picks the hit
      // area and the value hand[i] picks the card.
      const Rect r = seat1_card_area(g(), static_cast<int>(i));
      tg.press((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
      // The frame lets the table act on the press, so a caller can read the message as soon as
      // this returns.
      tg.frame();
      return;
    }
    FAIL() << name << " is not in seat 1's hand";
  }
  // Seat 1 holds 3C, KH and 9D on the nine of clubs, the KH the one card it may not lay; with
  // seat 1 to move, the table has settled into its turn.
  Gameplay& nine_of_clubs_table(int hints, int current) {
    g().window->hints = hints;
    Gameplay& t = place({cards_at(kDeck, {"4H", "5H"}), cards_at(kStack, {"9C"}),
                         cards_at(hand_of(1), {"3C", "KH", "9D"}),
                         cards_at(hand_of(2), {"KS", "QS"}), cards_at(hand_of(3), {"KD"})},
                        3, current);
    // With another seat to move there is no turn of seat 1's to wait for, so the table is returned
    // just as it was placed.
    if (current == 1) {
      EXPECT_TRUE(settle()) << "seat 1's turn never came";
    }
    return t;
  }
};

TEST_F(Hints, EachRefusalIsExplainedOnlyWithHints) {
  // The rows pair up to show which reason wins. On 2S with two cards due, 9H matches neither suit
  // nor rank and gets the ordinary refusal, while 9S matches the suit, so only the penalty stands
  // in its way and the penalty's words are heard. Likewise 7H fits 7C by rank and AC fits 9C by
  // suit, so being the last card is all that stops them. Rows about anything else hold a second
  // card, to keep that last reason out.
  const HintCase cases[] = {
      {"a nine on a two under a penalty",
       nullptr,
       0,
       "2S",
       -1,
       2,
       {"9H", "KD"},
       "9H",
       nullptr,
       3,
       "Invalid card...",
       "Lay a spade, a two or a joker..."},
      {"a spade on a penalty",
       nullptr,
       0,
       "2S",
       -1,
       2,
       {"9S", "KD"},
       "9S",
       nullptr,
       3,
       "Choose a 2 or a joker...",
       "A two or a joker stops a penalty..."},
      {"only jokers on a joker",
       "rule_stacking",
       1,
       "*R",
       -1,
       5,
       {"2H", "KD"},
       "2H",
       nullptr,
       3,
       "Choose a joker...",
       "Only a joker stops this penalty..."},
      {"only twos on a two",
       "rule_stacking",
       1,
       "2S",
       -1,
       2,
       {"*B", "KD"},
       "*B",
       nullptr,
       3,
       "Choose a 2...",
       "Only a two stops this penalty..."},
      {"no passing on",
       "rule_stacking",
       2,
       "2S",
       -1,
       2,
       {"2H", "KD"},
       "2H",
       nullptr,
       3,
       "Tap the deck to take the cards...",
       "No card stops a penalty: tap the deck..."},
      {"the chosen suit after a jack",
       nullptr,
       0,
       "JS",
       kHearts,
       0,
       {"9S", "KD"},
       "9S",
       nullptr,
       3,
       "Invalid card...",
       "Lay a heart, a jack or a joker..."},
      {"an article before an eight",
       nullptr,
       0,
       "8C",
       -1,
       0,
       {"9H", "KD"},
       "9H",
       nullptr,
       3,
       "Invalid card...",
       "Lay a club, an eight or a joker..."},
      {"a jack goes on anything",
       "rule_jack_anything",
       1,
       "5D",
       -1,
       0,
       {"9H", "KS"},
       "9H",
       nullptr,
       3,
       "Invalid card...",
       "Lay a diamond, a five, a jack or a joker..."},
      {"a last seven",
       nullptr,
       0,
       "7C",
       -1,
       0,
       {"7H"},
       "7H",
       nullptr,
       3,
       "You can not end the game with a special card!",
       "You can not finish on a seven..."},
      {"a last ace",
       nullptr,
       0,
       "9C",
       -1,
       0,
       {"AC"},
       "AC",
       nullptr,
       3,
       "You can not end the game with a special card!",
       "You can not finish on an ace..."},
      {"not the drawn card",
       nullptr,
       0,
       "9C",
       -1,
       0,
       {"3C", "KC"},
       "3C",
       "KC",
       3,
       "Lay the drawn card or tap the deck...",
       "Only the card you drew may be laid..."},
  };
  for (const HintCase& c : cases) {
    for (int hints : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + (hints ? " with hints" : " without hints"));
      g().window->hints = hints;
      Gameplay& t = place(
          {cards_at(kDeck, {"4H", "5H"}), cards_at(kStack, {c.top}), cards_at(hand_of(1), c.hand),
           cards_at(hand_of(2), {"KH", "QH"}), cards_at(hand_of(3), {"KC"})},
          c.players, 1);
      // Rules belong to the deal, so they are set on the table that place returned and not in the
      // window's settings.
      if (c.rule) {
        ASSERT_TRUE(set_rule(t.rules, c.rule, c.value));
      }
      t.force_colour = c.force_colour;
      t.grab_cards = c.grab;
      // drawn_card holds a card's deck index, not its slot in the table's cards.
      if (c.drawn) t.drawn_card = deck_index(card(c.drawn, hand_of(1)));
      // Everything that decides the refusal is in place before this, and the press then falls
      // inside seat 1's turn.
      ASSERT_TRUE(settle());
      tap_card(c.pressed);
      EXPECT_EQ(t.message_text, hints ? c.hint : c.plain);
      // A refusal costs nothing: the pressed card is still held and the turn has not passed on.
      EXPECT_EQ(card_count(t, hand_of(1)), static_cast<int>(c.hand.size()));
      EXPECT_EQ(t.current_player, 1);
      tg.frames(30);
    }
  }
}

// The tints of seat 1's cards as last drawn, by card name.
std::map<std::string, Colour> seat1_tints(testing::TestGame& tg, const Gameplay& t) {
  // Keyed by name, so a card drawn more than once keeps its last tint and a card not drawn has no
  // entry.
  std::map<std::string, Colour> out;
  const std::vector<testing::DrawnCard> drawn =
      testing::drawn_cards(tg.draw, tg.game.window->sprite_cards, metrics(tg.game));
  // Starting from seat 1's slots leaves out the stack and the other hands. A face's cell in the
  // atlas equals its deck index, which is how a drawn card is traced back to the hand.
  for (int slot : get_cards(t, hand_of(1)))
    for (const testing::DrawnCard& d : drawn)
      if (d.cell == deck_index(t.cards[slot])) out[testing::name_of(t.cards[slot])] = d.tint;
  return out;
}

TEST_F(Hints, CardsThatMayNotBeLaidAreDimmedOnSeatOnesTurn) {
  struct Case {
    int hints, current;
    Colour king;  // the king of hearts, which does not fit the nine of clubs
  };
  // The first case has both conditions, hints on and seat 1 to move; each of the others takes one
  // away, and either is enough to leave the king white.
  for (const Case c : {Case{1, 1, kDimmedCard}, Case{0, 1, kWhite}, Case{1, 2, kWhite}}) {
    SCOPED_TRACE(::testing::Message() << "hints " << c.hints << " seat " << c.current);
    Gameplay& t = nine_of_clubs_table(c.hints, c.current);
    if (HasFatalFailure()) return;
    // The recorder keeps adding calls, so it is emptied to make the tints those of one frame.
    tg.draw.calls.clear();
    tg.frame();
    const std::map<std::string, Colour> tints = seat1_tints(tg, t);
    // Checked before the lookups below, since at() throws on a card that was not drawn.
    ASSERT_EQ(tints.size(), 3u);
    EXPECT_EQ(tints.at("3C"), kWhite);
    EXPECT_EQ(tints.at("9D"), kWhite);
    EXPECT_EQ(tints.at("KH"), c.king);
  }
}

TEST_F(Hints, CardsThatMayBeLaidRiseALittleOnSeatOnesTurn) {
  struct Case {
    int hints, current;
    bool rise;
  };
  for (const Case c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 2, false}}) {
    SCOPED_TRACE(::testing::Message() << "hints " << c.hints << " seat " << c.current);
    Gameplay& t = nine_of_clubs_table(c.hints, c.current);
    if (HasFatalFailure()) return;
    // A card under the pointer may rise by itself, which would be mistaken for the hint's lift.
    g().input.pointer_x = g().input.pointer_y = 0;  // over no card
    tg.draw.calls.clear();
    tg.frame();
    std::map<std::string, double> y;
    for (const testing::DrawnCard& d :
         testing::drawn_cards(tg.draw, g().window->sprite_cards, metrics(g())))
      for (int slot : get_cards(t, hand_of(1)))
        if (d.cell == deck_index(t.cards[slot])) y[testing::name_of(t.cards[slot])] = d.cy;
    ASSERT_EQ(y.size(), 3u);
    // The lift is a share of the card height, so it follows the window's size. y grows downwards
    // and KH is the card that stays put, so KH's y less a raised card's y gives the lift as a
    // positive number; without a rise the three stand level and the difference is 0.
    const double lift = c.rise ? kHintLift * metrics(g()).CH : 0;
    EXPECT_NEAR(y.at("KH") - y.at("3C"), lift, 1);
    EXPECT_NEAR(y.at("KH") - y.at("9D"), lift, 1);
  }
}

}  // namespace
}  // namespace pesten
