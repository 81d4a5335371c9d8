// SPDX-License-Identifier: GPL-3.0-or-later
// Seat 1 played from the keyboard: the focus, and keys that act exactly as presses do.
#include <gtest/gtest.h>

#include "menu/menu.h"
#include "support/table_setup.h"
#include "table/hit_areas.h"
#include "table/step_gates.h"
#include "table/table_pile.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::cards_at;
using testing::name_of;
using testing::TestGame;

// One table, set up by hand: seat 1 to move with `hand`, `top` on the stack.
struct Table {
  // Builds the table without dealing, so a test knows every card and its place. The hand keeps the
  // order given and is not sorted here, which lets a test name a card by its index in `hand`.
  Table(const char* top, const std::vector<const char*>& hand, int grab_cards = 0) {
    create_window(tg.game);
    tg.game.gameplay = std::make_unique<Gameplay>();
    Gameplay& t = *tg.game.gameplay;
    std::vector<Card> seat1;
    for (const char* n : hand) seat1.push_back(testing::card(n, hand_of(1)));
    // Order within a pile matters: a later card in the list lies higher. `top` therefore follows
    // 9C, and 6S is the first card drawn from the deck.
    for (const auto& pile : {cards_at(kDeck, {"4S", "5S", "6S"}), cards_at(kStack, {"9C", top}),
                             seat1, cards_at(hand_of(2), {"KD", "QD"})})
      t.cards.insert(t.cards.end(), pile.begin(), pile.end());
    t.player_count = 2;
    t.current_player = 1;
    // Nonzero would mean the deal is still running; at zero the first frame already takes seat 1's
    // move.
    t.game_start = 0;
    t.grab_cards = grab_cards;
  }
  // Runs one frame per key, so each key is handled before the next one is sent.
  void key(Key k) {
    tg.key(k);
    tg.frame();
  }
  Gameplay& table() { return *tg.game.gameplay; }
  // Lists a pile from the bottom up, so the stack's last name is its top card.
  std::vector<std::string> names(int position) {
    std::vector<std::string> out;
    for (int slot : get_cards(table(), position)) out.push_back(name_of(table().cards[slot]));
    return out;
  }
  // Each Table has its own game, so a clicked and a keyed one can be played side by side.
  TestGame tg;
};

// What a move left behind.
struct Outcome {
  std::string message;
  int wrong_sounds;
  std::vector<std::string> hand, stack, deck;
  int current_player;
  // Compares all members, so a field added here is checked without further code.
  bool operator==(const Outcome&) const = default;
};

// The values fill Outcome in the order its members are declared; keep the two in step.
Outcome outcome(Table& t) {
  return {t.table().message_text, t.tg.audio.plays(SoundId::wrong),
          t.names(hand_of(1)),    t.names(kStack),
          t.names(kDeck),         t.table().current_player};
}

// `presses` must lead to `index`: the focus starts at card 0, moves one card per press and stops
// at the last, so 5 presses in a hand of three give index 2.
struct KeyCase {
  const char* what;
  const char* top;
  std::vector<const char*> hand;
  int grab_cards;
  int index;            // the card of the hand clicked
  int presses;          // Right presses after the one that shows the focus
  const char* message;  // what seat 1 is told; "" when the card is laid
};

class KeyLaysAsAPress : public ::testing::TestWithParam<KeyCase> {};

// Plays the same case on two equal tables, once by pointer and once by keys, and compares what is
// left. The checks against the case itself catch both going wrong in the same way.
TEST_P(KeyLaysAsAPress, EnterOnTheFocusedCardActsAsAPressOnIt) {
  const KeyCase& c = GetParam();
  Table clicked(c.top, c.hand, c.grab_cards);
  const Rect r = seat1_card_area(clicked.tg.game, c.index);
  // Just inside the left edge, because where cards overlap the later one covers the right part of
  // the earlier.
  const double x = r.x1 + 2, y = (r.y1 + r.y2) / 2;
  // Stops here if the layout puts another card under the point, before the comparison could
  // mislead.
  ASSERT_EQ(seat1_card_at(clicked.tg.game, x, y), get_cards(clicked.table(), hand_of(1))[c.index]);
  clicked.tg.press(x, y);
  clicked.tg.frame();

  Table keyed(c.top, c.hand, c.grab_cards);
  keyed.key(Key::right);  // shows the focus on the first card
  for (int i = 0; i < c.presses; ++i) keyed.key(Key::right);
  keyed.key(Key::enter);

  const Outcome by_key = outcome(keyed);
  EXPECT_EQ(by_key, outcome(clicked)) << c.what;
  EXPECT_EQ(by_key.message, c.message) << c.what;
  // A refusal plays the sound exactly once, a laid card not at all.
  EXPECT_EQ(by_key.wrong_sounds, std::string(c.message).empty() ? 0 : 1) << c.what;
}

// The refused cards differ in why: 3C matches 9H in neither suit nor value, while 8H on 8C and 5H
// on 2H do match and are refused for being a special last card and for the pending penalty.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyLaysAsAPress,
    ::testing::Values(
        KeyCase{"a matching value is laid", "9H", {"3C", "9S", "KS"}, 0, 1, 1, ""},
        KeyCase{"an invalid card is refused", "9H", {"3C", "9S"}, 0, 0, 0, "Invalid card..."},
        KeyCase{"a special last card is refused",
                "8C",
                {"8H"},
                0,
                0,
                0,
                "You can not end the game with a special card!"},
        KeyCase{"a card under a penalty is refused",
                "2H",
                {"5H", "KS"},
                2,
                0,
                0,
                "Choose a 2 or a joker..."},
        KeyCase{"the focus stops at the hand's last card", "9H", {"3C", "KC", "9S"}, 0, 2, 5, ""}),
    [](const auto& info) { return testing::test_name(info.param.what); });

TEST(TableKeyboard, TheFocusShowsAfterAKeyAndHidesWhenThePointerMoves) {
  Table t("7H", {"3C", "7C", "KS"});
  t.tg.game.input.pointer_x = t.tg.game.input.pointer_y = 5;  // over no card
  t.tg.frame();
  EXPECT_FALSE(t.tg.game.key_focus.shown);
  EXPECT_EQ(seat1_card_lit(t.tg.game), -1) << "no card lifts for a pointer beside the hand";

  t.key(Key::right);
  EXPECT_TRUE(t.tg.game.key_focus.shown);
  EXPECT_EQ(t.table().focus_card, 0) << "the first key only shows the focus";
  EXPECT_EQ(seat1_card_lit(t.tg.game), get_cards(t.table(), hand_of(1))[0]);
  t.key(Key::right);
  // From card 0, two steps right and one left pass 1 and 2 and end on 1.
  t.key(Key::right);
  t.key(Key::left);
  EXPECT_EQ(seat1_card_lit(t.tg.game), get_cards(t.table(), hand_of(1))[1]);

  t.tg.game.input.pointer_x = 6;
  t.tg.frame();
  EXPECT_FALSE(t.tg.game.key_focus.shown);
  EXPECT_EQ(seat1_card_lit(t.tg.game), -1);
  // Enter on a hidden focus shows it and lays nothing.
  t.key(Key::enter);
  // 7C, the card last focused, fits on 7H, so an Enter that acted on it would leave two cards.
  EXPECT_EQ(t.names(hand_of(1)).size(), 3U);
  EXPECT_TRUE(t.tg.game.key_focus.shown);
}

// Without a penalty one card moves from deck to hand within the frame; with one pending, the key
// only starts the taking.
TEST(TableKeyboard, DownAndDDrawAsThePressOnTheDeckDoes) {
  for (Key k : {Key::down, Key::d}) {
    Table drawn("7H", {"3C"});
    drawn.key(k);
    EXPECT_EQ(drawn.names(hand_of(1)).size(), 2U);
    EXPECT_EQ(drawn.names(kDeck).size(), 2U);

    Table penalty("2H", {"3C"}, 2);
    penalty.key(k);
    EXPECT_EQ(penalty.table().grabbing_cards, 1) << "the penalty is being taken";
  }
}

TEST(TableKeyboard, DigitsOrTheFocusChooseTheSuit) {
  const Key digits[] = {Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4};
  for (int k = 0; k < 4; ++k) {
    Table t("JH", {"3C", "KS"});
    t.table().choose_colour = 1;
    t.key(digits[k]);
    EXPECT_EQ(t.table().force_colour, suit_of_area(k)) << "key " << k + 1;
    EXPECT_EQ(t.table().choose_colour, 0);
    EXPECT_EQ(t.table().current_player, 2);
  }
  Table t("JH", {"3C", "KS"});
  t.table().choose_colour = 1;
  t.key(Key::right);  // shows the focus on the first rectangle
  t.key(Key::right);  // and moves it to the right-hand one beside it
  EXPECT_TRUE(suit_area_lit(t.tg.game, 2));
  EXPECT_FALSE(suit_area_lit(t.tg.game, 0));
  EXPECT_EQ(t.names(hand_of(1)).size(), 2U) << "arrows in the chooser move no card";
  t.key(Key::enter);
  EXPECT_EQ(t.table().force_colour, suit_of_area(2));
}

// Right walks the rectangles as they stand, row by row and left to right, in either window;
// Left walks back.
TEST(TableKeyboard, RightWalksTheSuitsAsTheyStand) {
  for (const auto& [w, h] : {std::pair{800, 480}, std::pair{360, 640}}) {
    Table t("JH", {"3C", "KS"});
    t.tg.runtime.set_window_size(w, h);
    t.table().choose_colour = 1;
    const auto lit = [&] {
      for (int k = 0; k < 4; ++k)
        if (suit_area_lit(t.tg.game, k)) return k;
      return -1;
    };
    t.key(Key::right);  // shows the focus
    std::vector<int> walked{lit()};
    for (int i = 0; i < 4; ++i) {
      t.key(Key::right);
      if (lit() != walked.back()) walked.push_back(lit());
    }
    ASSERT_EQ(walked.size(), 4U) << w << "x" << h;
    for (std::size_t i = 1; i < walked.size(); ++i) {
      const Rect a = suit_area(t.tg.game, walked[i - 1]), b = suit_area(t.tg.game, walked[i]);
      EXPECT_TRUE(b.y1 > a.y2 || (b.y1 == a.y1 && b.x1 > a.x2))
          << w << "x" << h << ": " << walked[i - 1] << " then " << walked[i];
    }
    t.key(Key::left);
    EXPECT_EQ(lit(), walked[2]) << w << "x" << h;
  }
}

TEST(TableKeyboard, EscapeOpensTheInGameMenuAsBackspaceDoes) {
  Table t("7H", {"3C", "7C"});
  t.key(Key::escape);
  ASSERT_TRUE(t.tg.game.menu);
  EXPECT_EQ(t.tg.game.menu->in_game, 1);
  EXPECT_EQ(t.names(hand_of(1)).size(), 2U);
  // The same Escape is not also the in-game menu's way back: the menu stays.
  t.tg.frames(30);
  // Checked after thirty more frames, so a menu that closes late or gradually is caught too.
  EXPECT_TRUE(t.tg.game.menu);
}

}  // namespace
}  // namespace pesten
