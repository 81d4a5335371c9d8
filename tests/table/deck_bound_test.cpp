// Penalty chains cannot grow the cards in play without end: at the bound of decks a penalty
// the deck cannot serve is let off, and a draw from nothing ends the deal as it stands.
#include <gtest/gtest.h>

#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/play.h"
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

}  // namespace
}  // namespace pesten
