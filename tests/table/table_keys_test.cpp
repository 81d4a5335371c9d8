// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "menu/menu.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/table_pile.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::TestGame;

// A table of `seats` seats with `cards` cards in every hand, the rest in the deck, and no
// card in flight.
struct TableKeys : ::testing::Test {
  // Each call builds a new TestGame and drops the previous one, so a Gameplay reference or pointer
  // taken before a second set_up must not be used afterwards. Seat and card counts go into the
  // Gamecontrol before create_gameplay runs.
  void set_up(int seats, int cards, PlatformKind kind = PlatformKind::desktop) {
    t = std::make_unique<TestGame>(800, 480, kind);
    Game& g = t->game;
    create_window(g);
    Gamecontrol& c = create_gamecontrol(g);
    c.game_players = seats;
    c.start_cards = cards;
    create_gameplay(g);
    Gameplay& table = *g.gameplay;
    // With the deal and the shuffle switched off, the positions written below stand as they are.
    table.game_start = 0;
    table.shuffle_cards = 0;
    int slot = 0;
    // Slots are handed out in one run: with 4 seats and 5 cards, slots 0 to 4 go to seat 1, 15 to
    // 19 to seat 4, and slot 20 becomes the stack's only card.
    for (int seat = 1; seat <= seats; ++seat)
      for (int i = 0; i < cards; ++i) table.cards[slot++].card_position = hand_of(seat);
    table.cards[slot].card_position = kStack;
  }
  // Calls the key handler directly without running a frame, so a card set moving is still in
  // flight on return. The input is then reset by hand, which lets the next press of the same key
  // start from no key held.
  void press(Key k) {
    t->key(k);
    gameplay_key_table(t->game);
    t->game.input.begin_frame();
    t->game.input.key_held.fill(false);
  }
  Gameplay& table() { return *t->game.gameplay; }
  std::unique_ptr<TestGame> t;
};

// Turn, direction and penalty get unusual values first, so the last three checks would notice if W
// went through the normal laying rules. The stack grows from set_up's one card to two.
TEST_F(TableKeys, WLaysSeatOnesTopCardWithoutAnyRule) {
  set_up(4, 5);
  Gameplay& tb = table();
  tb.current_player = 3;
  tb.game_direction = -1;
  tb.grab_cards = 4;
  // Copied by value, because laying moves the card to the end of the vector and the old slot no
  // longer identifies it.
  const Card top = tb.cards[card_top(tb, hand_of(1), true)];
  press(Key::w);
  EXPECT_EQ(card_count(tb, hand_of(1)), 4);
  EXPECT_EQ(card_count(tb, kStack), 2);
  const Card laid = tb.cards.back();
  EXPECT_EQ(laid.card_colour, top.card_colour);
  EXPECT_EQ(laid.card_value, top.card_value);
  EXPECT_EQ(laid.card_position, kStack);
  EXPECT_EQ(tb.move_card_id, static_cast<int>(tb.cards.size()) - 1);
  EXPECT_EQ(tb.move_card_op, hand_of(1));
  EXPECT_EQ(tb.current_player, 3);
  EXPECT_EQ(tb.game_direction, -1);
  EXPECT_EQ(tb.grab_cards, 4);
}

TEST_F(TableKeys, TheLaidCardLandsAndIsSavedWithTheTurnUnchanged) {
  set_up(4, 5);
  Gameplay& tb = table();
  tb.current_player = 1;  // seat 1 waits for the player, so nothing else moves
  tb.grab_cards = 2;
  const Card jack = create_card(kClubs, kJack, hand_of(1));
  // Overwrites the slot W will take instead of adding a card, so the hand keeps its five cards.
  tb.cards[card_top(tb, hand_of(1), true)] = jack;
  press(Key::w);
  // The frame limit turns a card that never lands into a failed assertion instead of an endless
  // loop.
  for (int i = 0; i < 600 && tb.move_card_id != -1; ++i) t->frame();
  ASSERT_EQ(tb.move_card_id, -1) << "the card never landed";
  EXPECT_EQ(tb.cards.back(), create_card(kClubs, kJack, kStack));
  EXPECT_EQ(tb.current_player, 1);
  EXPECT_EQ(tb.game_direction, 1);
  EXPECT_EQ(tb.grab_cards, 2);
  EXPECT_EQ(tb.choose_colour, 0) << "a jack laid this way asks for no suit";
  EXPECT_NE(t->read_ini().find("player1_cards"), std::string::npos) << "saved on landing";
}

// Fifteen cards a hand leave plenty for thirty presses. With an even choice between the two seats,
// missing one of them entirely has a chance of about 2 in 2^30.
TEST_F(TableKeys, LPlaysFromAComputerSeatAtRandom) {
  set_up(3, 15);
  std::set<int> from;
  for (int i = 0; i < 30; ++i) {
    press(Key::l);
    from.insert(table().move_card_op);
    table().move_card_id = -1;  // the flight has landed
  }
  EXPECT_EQ(from, (std::set<int>{hand_of(2), hand_of(3)}));
  EXPECT_EQ(card_count(table(), hand_of(1)), 15);
}

TEST_F(TableKeys, LWithTwoSeatsAlwaysPlaysSeatTwoAndAnEmptyHandPlaysNothing) {
  set_up(2, 2);
  for (int i = 0; i < 2; ++i) {
    press(Key::l);
    EXPECT_EQ(table().move_card_op, hand_of(2));
    table().move_card_id = -1;
  }
  // Comparing the whole vector catches a changed position or order as well as a changed count.
  // Both of seat 2's cards are gone by now.
  const std::vector<Card> before = table().cards;
  press(Key::l);
  EXPECT_EQ(table().cards, before);
}

TEST_F(TableKeys, WDoesNotLayTheCardAlreadyInFlight) {
  set_up(2, 1);
  press(Key::w);  // seat 1's only card is now on its way to the stack
  const std::vector<Card> before = table().cards;
  press(Key::w);
  EXPECT_EQ(table().cards, before);
}

TEST_F(TableKeys, RDealsAFreshTableOfTheSameMatch) {
  set_up(3, 6);
  // Both pointers serve only for comparing identity: the match object must survive R while the
  // table is replaced. The old table must not be dereferenced after the press.
  Gamecontrol* control = t->game.gamecontrol.get();
  Gameplay* old = t->game.gameplay.get();
  press(Key::r);
  ASSERT_TRUE(t->game.gameplay);
  EXPECT_NE(t->game.gameplay.get(), old);
  EXPECT_EQ(t->game.gamecontrol.get(), control);
  EXPECT_EQ(table().player_count, 3);
  EXPECT_EQ(table().game_cards, 6);
  // set_up left 55 - 3 * 6 - 1 = 36 cards in the deck, so 55 shows that hands and stack went back
  // before the new deal.
  EXPECT_EQ(card_count(table(), kDeck), 55) << "a fresh deal starts from a full deck";
}

TEST_F(TableKeys, SShufflesTheDeckAgain) {
  set_up(4, 5);
  // Counted beforehand so that only the shuffle sound caused by S is measured.
  const int plays = t->audio.plays(SoundId::shuffle_deck);
  press(Key::s);
  EXPECT_EQ(t->audio.plays(SoundId::shuffle_deck), plays + 1);
  EXPECT_EQ(table().shuffle_cards, 1);
  EXPECT_EQ(card_count(table(), hand_of(1)), 5);
}

TEST_F(TableKeys, ActUnderEveryOverlayButOnlyOnTheDesktop) {
  set_up(4, 5);
  create_menu(t->game);
  create_help(t->game);
  create_score_board(t->game);
  press(Key::w);
  EXPECT_EQ(card_count(table(), hand_of(1)), 4);

  // Each round builds a fresh game without the overlays, so the platform alone must stop all four
  // keys.
  for (PlatformKind kind : {PlatformKind::android, PlatformKind::phone, PlatformKind::store}) {
    set_up(4, 5, kind);
    const std::vector<Card> before = table().cards;
    for (Key k : {Key::w, Key::s, Key::r, Key::l}) press(k);
    EXPECT_EQ(table().cards, before);
  }
}

}  // namespace
}  // namespace pesten
