#include "table/play.h"

#include "core/game.h"
#include "table/gameplay.h"
#include "table/rules.h"
#include "table/table_cards.h"
#include "table/table_pile.h"

namespace pesten {

AfterLay lay_card(Game& g, int slot) {
  Gameplay& t = *g.gameplay;
  const int seat = t.current_player;
  const Card c = t.cards[slot];
  stack_card(g, slot);
  if (c.card_value == kAce && ace_counts(t, seat)) {
    t.game_direction = -t.game_direction;
    message_create(g, "Change the direction...");
  }
  t.grab_cards += card_penalty(c);
  if (c.card_value == 7) {
    message_create(g, "Play another card...");
    return AfterLay::plays_again;
  }
  if (c.card_value == 8) {
    message_create(g, "Skip a turn...");
    advance_turn(t);
  }
  if (c.card_value == kJack) {
    // Seat 1 picks the suit on the chooser; a computer seat picks at random, whatever it holds.
    if (seat == 1) {
      t.choose_colour = 1;
      return AfterLay::chooses_suit;
    }
    message_create(g, "Choose a new suit...");
    t.force_colour = g.random.below(4);
  }
  advance_turn(t);
  return AfterLay::passes;
}

void draw_one(Game& g) {
  Gameplay& t = *g.gameplay;
  // The recycling check has run this frame, so an empty deck means that nothing is left on
  // the stack to recycle: a fresh deck is added rather than drawing a card that is not there.
  // With the decks at their bound every card is in a hand, and the turn passes without one.
  if (card_count(t, kDeck) == 0 && room_for_extra_deck(t)) add_extra_deck(g);
  if (card_count(t, kDeck) > 0) {
    move_card(g, hand_of(t.current_player));
    if (t.current_player == 1) sort_cards(t, hand_of(1));
  }
  advance_turn(t);
}

void start_taking_penalty(Game& g) {
  g.gameplay->grabbing_cards = 1;
}

}  // namespace pesten
