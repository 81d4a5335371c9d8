// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/play.h"

#include <optional>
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
#include "table/table_signs.h"

namespace pesten {

namespace {

// The suit a computer's jack named, as a player says it.
const char* suit_name(int suit) {
  switch (suit) {
    case kSpades:
      return N_("spades");
    case kClubs:
      return N_("clubs");
    case kDiamonds:
      return N_("diamonds");
    default:
      return N_("hearts");
  }
}

// A message about a seat: seat 1 is spoken to in its own words, another seat by its name.
Words about(const Gameplay& t, int seat, const char* to_seat1, const char* to_other) {
  if (seat == 1) return marked(to_seat1);
  return [pattern = to_other, name = t.player_name[seat - 1]] {
    return fill(tr(pattern), {shown_name(name)});
  };
}

// The effects of a card laid by `seat`, with the message about the last of them (none when
// empty); `pick` names a computer's suit after its jack.
AfterLay card_effects(Game& g, int seat, const Card& c, const SuitPick& pick, Words& said) {
  Gameplay& t = *g.gameplay;
  const CardEffect e = effect_of(c, t.rules, seat, t.player_count);
  TableTurn next = t;
  advance_turn(next);  // the seat an eight skips
  take_effect(t, e);
  if (e.reverses) {
    said = about(t, seat, N_("Change the direction..."),
                 // TRANSLATORS: {1} is a computer seat's name.
                 N_("{1} changes the direction"));
  }
  if (e.plays_again) {
    said = about(t, seat, N_("Play another card..."),
                 // TRANSLATORS: {1} is a computer seat's name.
                 N_("{1} plays again"));
    return AfterLay::plays_again;
  }
  if (e.skips) {
    said = about(t, next.current_player, N_("You miss a turn"),
                 // TRANSLATORS: {1} is a computer seat's name.
                 N_("{1} misses a turn"));
  }
  if (e.names_suit) {
    // Seat 1 picks the suit on the chooser; a computer seat picks at random, whatever it holds,
    // unless its level names one.
    if (seat == 1) {
      t.choose_colour = 1;
      return AfterLay::chooses_suit;
    }
    name_suit(t, g.random.below(4));
    if (pick)
      if (const std::optional<int> suit = pick()) t.force_colour = *suit;
    said = [name = t.player_name[seat - 1], suit = suit_name(t.force_colour)] {
      // TRANSLATORS: {1} is a computer seat's name, {2} a suit: "Emma chooses hearts".
      return fill(tr("{1} chooses {2}"), {shown_name(name), tr(suit)});
    };
  }
  return AfterLay::passes;
}

// Every seat sees the seat to move draw or take its penalty, or lay a card of `laid_value`.
void show(Gameplay& t, int laid_value) {
  const int seat = t.current_player;
  t.shown.push_back({.seat = seat,
                     .top = stack_top(t),
                     .force_colour = t.force_colour,
                     .grab_cards = t.grab_cards,
                     .held = card_count(t, hand_of(seat)),
                     .laid_before = t.laid_by[seat],
                     .laid_value = laid_value});
}

void end_turn(Gameplay& t) {
  t.drawn_card = -1;
  advance_turn(t);
}

}  // namespace

AfterLay lay_card(Game& g, int slot, const SuitPick& pick) {
  Gameplay& t = *g.gameplay;
  const int seat = t.current_player;
  const Card c = t.cards[slot];
  const int held = card_count(t, hand_of(seat));
  // A card just drawn is the only one it may lay: it tells nothing of the rest.
  if (t.drawn_card == -1) show(t, c.card_value);
  ++t.laid_by[seat];
  stack_card(g, slot);
  begin_move(t);
  t.drawn_card = -1;
  const std::string caller = last_card_lay(g, seat, held);
  Words said;
  const AfterLay after = card_effects(g, seat, c, pick, said);
  if (said || !caller.empty()) {
    message_create(g, [said, caller] {
      std::string text = said ? said() : "";
      // The old texts end in dots; the new ones need a stop before the call.
      if (said && !caller.empty()) text += text.ends_with("...") ? " " : ". ";
      if (!caller.empty()) text += last_card_call_words(caller);
      return text;
    });
  }
  return after;
}

void draw_one(Game& g) {
  Gameplay& t = *g.gameplay;
  begin_move(t);
  show(t, 0);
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
  end_turn(t);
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
  begin_move(t);
  end_turn(t);
}

void start_taking_penalty(Game& g) {
  begin_move(*g.gameplay);
  show(*g.gameplay, 0);
  last_card_no_lay(g);
  g.gameplay->grabbing_cards = 1;
}

}  // namespace pesten
