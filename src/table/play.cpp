#include "table/play.h"

#include <string>

#include "core/game.h"
#include "core/translate.h"
#include "match/scoring.h"
#include "table/card_effect.h"
#include "table/gameplay.h"
#include "table/last_card.h"
#include "table/rules.h"
#include "table/save_report.h"
#include "table/savegame.h"
#include "table/table_cards.h"
#include "table/table_pile.h"

namespace pesten {

namespace {

// The effects of a card laid by `seat`, with their messages; `said` ends up as the last one.
AfterLay card_effects(Game& g, int seat, const Card& c, const char*& said) {
  Gameplay& t = *g.gameplay;
  const CardEffect e = effect_of(c, t.rules, seat, t.player_count);
  take_effect(t, e);
  if (e.reverses) said = N_("Change the direction...");
  if (e.plays_again) {
    said = N_("Play another card...");
    return AfterLay::plays_again;
  }
  if (e.skips) said = N_("Skip a turn...");
  if (e.names_suit) {
    // Seat 1 picks the suit on the chooser; a computer seat picks at random, whatever it holds.
    if (seat == 1) {
      t.choose_colour = 1;
      return AfterLay::chooses_suit;
    }
    said = N_("Choose a new suit...");
    name_suit(t, g.random.below(4));
  }
  return AfterLay::passes;
}

}  // namespace

AfterLay lay_card(Game& g, int slot) {
  Gameplay& t = *g.gameplay;
  const int seat = t.current_player;
  const Card c = t.cards[slot];
  const int held = card_count(t, hand_of(seat));
  stack_card(g, slot);
  t.drawn_card = -1;
  const std::string caller = last_card_lay(g, seat, held);
  const char* said = nullptr;
  const AfterLay after = card_effects(g, seat, c, said);
  if (said || !caller.empty()) {
    message_create(g, [said, caller] {
      std::string text = said ? tr(said) : "";
      if (!caller.empty()) text += (said ? " " : "") + last_card_call_words(caller);
      return text;
    });
  }
  return after;
}

void draw_one(Game& g) {
  Gameplay& t = *g.gameplay;
  last_card_no_lay(g);
  // The recycling check has run this frame, so an empty deck means that nothing is left on
  // the stack to recycle: a fresh deck is added rather than drawing a card that is not there.
  if (card_count(t, kDeck) == 0 && room_for_extra_deck(t)) add_extra_deck(g);
  if (card_count(t, kDeck) == 0) {
    // At the bound of decks with every card but the stack's top in a hand: nobody can draw
    // again.
    end_deal_deck_spent(g);
    return;
  }
  if (card_count(t, kDeck) > 0) {
    move_card(g, hand_of(t.current_player));
    if (t.current_player == 1) sort_cards(t, hand_of(1));
    if (t.rules.rule_draw_play) {
      // The card in flight is the one drawn; the seat may lay it, or pass.
      t.drawn_card = deck_index(t.cards[t.move_card_id]);
      if (refusal(t, t.current_player, t.move_card_id) == Refusal::none) return;
    }
  }
  pass_turn(g);
}

void end_deal(Game& g) {
  Gameplay& t = *g.gameplay;
  t.cheat = 1;
  t.end_game = 1;
  // The savegame and the statistics in one commit: after a kill the deal is either still
  // under way or saved as ended and counted, never ended and left out.
  const OneCommit commit(g);
  // A match that goes on is kept, as its next deal will start; the last deal's save goes.
  save_gameplay(g);
  count_ended_deal(g);
}

void end_deal_deck_spent(Game& g) {
  message_create(g, marked(N_("No cards left to draw!")));
  end_deal(g);
}

void pass_turn(Game& g) {
  Gameplay& t = *g.gameplay;
  t.drawn_card = -1;
  advance_turn(t);
}

void start_taking_penalty(Game& g) {
  last_card_no_lay(g);
  g.gameplay->grabbing_cards = 1;
}

}  // namespace pesten
