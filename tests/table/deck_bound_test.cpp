// SPDX-License-Identifier: GPL-3.0-or-later
// Penalty chains cannot grow the cards in play without end: at the bound of decks a penalty
// the deck cannot serve is let off, the deck is refilled from the stack a bounded number of
// times, and a draw from nothing (or cards owed for a call) ends the deal as it stands.
#include <gtest/gtest.h>

#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/play.h"
#include "table/savegame.h"
#include "table/step_gates.h"
#include "table/table_pile.h"
#include "table/table_timing.h"
#include "window/window.h"

namespace pesten {
namespace {

// `decks` whole decks, all in the hands of two seats but one card on the stack.
Gameplay& all_in_hands(Game& g, int decks) {
  create_window(g);
  Gameplay& t = create_gameplay(g);
  t.cards.clear();
  for (int d = 0; d < decks; ++d)
    for (Card c : build_deck()) t.cards.push_back(c);
  for (std::size_t i = 0; i < t.cards.size(); ++i)
    t.cards[i].card_position = hand_of(static_cast<int>(i % 2) + 1);
  t.cards.back().card_position = kStack;
  t.player_count = 2;
  t.current_player = 2;
  t.game_start = 0;
  t.shuffle_cards = 0;
  // The deal's shuffle sound would hold the table's later checks.
  while (shuffle_sound_playing(g)) g.audio.end_frame();
  return t;
}

TEST(DeckBound, AnEmptyDeckGetsAnotherOnlyBelowTheBound) {
  struct Case {
    int decks;
    std::size_t cards_after;
    int grab_after;
  };
  const Case cases[] = {{1, 2 * kDeckSize, 9}, {kMostDecks, kMostDecks * kDeckSize, 0}};
  for (const Case& c : cases) {
    testing::TestGame tg;
    Gameplay& t = all_in_hands(tg.game, c.decks);
    t.grab_cards = 9;
    gameplay_step(tg.game);
    EXPECT_EQ(t.cards.size(), c.cards_after) << c.decks << " decks";
    EXPECT_EQ(t.grab_cards, c.grab_after) << c.decks << " decks";
  }
}

// Once every card but the top is held, laid cards are drawn straight back and the hands even
// out instead of emptying; five seats over three deals once ran such a deal for hours.
TEST(DeckBound, ADrawFromNothingEndsTheDealAsItStands) {
  testing::TestGame tg;
  Gameplay& t = all_in_hands(tg.game, kMostDecks);
  const int held = card_count(t, hand_of(2));
  draw_one(tg.game);
  EXPECT_EQ(t.cards.size(), static_cast<std::size_t>(kMostDecks * kDeckSize));
  EXPECT_EQ(card_count(t, hand_of(2)), held);
  EXPECT_EQ(t.end_game, 1);
  EXPECT_EQ(t.message_text, "No cards left to draw!");
}

// Below the bound the same empty deck is refilled with a fresh one, and the deal goes on.
TEST(DeckBound, ADrawBelowTheBoundTakesFromAFreshDeck) {
  testing::TestGame tg;
  Gameplay& t = all_in_hands(tg.game, 1);
  const int held = card_count(t, hand_of(2));
  draw_one(tg.game);
  EXPECT_EQ(t.cards.size(), static_cast<std::size_t>(2 * kDeckSize));
  EXPECT_EQ(card_count(t, hand_of(2)), held + 1);
  EXPECT_EQ(t.end_game, 0);
}

// Cards owed for a "Last card!" call come from a fresh deck below the bound, as a draw's do;
// at the bound the deal ends as it stands, the owed cards untaken, and no third deck comes in.
TEST(DeckBound, OwedCardsFromAnEmptyDeckKeepTheBound) {
  struct Case {
    int decks;
    int owed_after, end_game;
  };
  const Case cases[] = {{1, 1, 0}, {kMostDecks, 2, 1}};
  for (const Case& c : cases) {
    testing::TestGame tg;
    Gameplay& t = all_in_hands(tg.game, c.decks);
    t.rules.rule_last_card = 1;
    t.owing_seat = 2;
    t.owed_cards = 2;
    const int held = card_count(t, hand_of(2));
    gameplay_step(tg.game);
    EXPECT_EQ(t.cards.size(), static_cast<std::size_t>(2 * kDeckSize)) << c.decks << " decks";
    EXPECT_EQ(card_count(t, hand_of(2)), held + 2 - c.owed_after) << c.decks << " decks";
    EXPECT_EQ(t.owed_cards, c.owed_after) << c.decks << " decks";
    EXPECT_EQ(t.end_game, c.end_game) << c.decks << " decks";
  }
}

// Refills of the deck count only once every deck is in play; the one after the last allowed
// ends the deal instead, and a resumed deal goes on counting where it stood.
TEST(DeckBound, TheDeckIsRefilledABoundedNumberOfTimesAtTheBound) {
  struct Case {
    int decks, recycles_before, recycles_after, deck_after, end_game;
  };
  const Case cases[] = {{1, 0, 0, 10, 0},
                        {kMostDecks, 0, 1, 10, 0},
                        {kMostDecks, kMostBoundRecycles - 1, kMostBoundRecycles, 10, 0},
                        {kMostDecks, kMostBoundRecycles, kMostBoundRecycles, 0, 1}};
  for (const Case& c : cases) {
    testing::TestGame tg;
    Gameplay& t = all_in_hands(tg.game, c.decks);
    for (int i = 0; i < 10; ++i) t.cards[i].card_position = kStack;
    t.bound_recycles = c.recycles_before;
    gameplay_step(tg.game);
    EXPECT_EQ(t.bound_recycles, c.recycles_after) << c.decks << " decks, " << c.recycles_before;
    EXPECT_EQ(card_count(t, kDeck), c.deck_after) << c.decks << " decks, " << c.recycles_before;
    EXPECT_EQ(t.end_game, c.end_game) << c.decks << " decks, " << c.recycles_before;
  }
}

TEST(DeckBound, AResumedDealKeepsItsCountOfRefills) {
  testing::TestGame tg;
  Gameplay& t = all_in_hands(tg.game, kMostDecks);
  t.bound_recycles = 7;
  save_gameplay(tg.game);
  ASSERT_TRUE(resume_savegame(tg.game));
  EXPECT_EQ(tg.game.gameplay->bound_recycles, 7);
}

}  // namespace
}  // namespace pesten
