// SPDX-License-Identifier: GPL-3.0-or-later
// A deal played out to its end from a guess at the hidden cards: the hard level's lookahead.
// The guess deals the cards the seat has not seen to the others' hands and the deck, by their
// counts and by what each seat showed; the play follows the table's rules, every seat laying
// the card the normal level would. It keeps no table, only the values the rules read, so that
// a few hundred deals take a moment.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/card.h"
#include "table/levels/level.h"

namespace pesten {

// A small, fast generator for the lookahead's own guesses, seeded from the deal, so that it
// never draws on the game's random service and a seed still fixes the run.
class PlayoutRandom {
 public:
  explicit PlayoutRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// A deal as one guess has it.
struct World : TableTurn {
  Card top;
  std::array<std::vector<Card>, 7> hands;  // by seat
  std::vector<Card> deck;                  // its top last
  std::vector<Card> under;                 // the stack below its top
  // Seats that play as the easy level does; the others play as the normal level does.
  std::array<bool, 7> plays_easy{};
  // Cards weighed against each other by the play so far: what the play-out cost.
  long work = 0;
};

// A number that stands for what the view knows, to seed the lookahead by.
std::uint64_t view_seed(const SeatView& v);
// One guess at the hidden cards, or nullopt when the counts do not add up. The computer seats
// play at their level as far as the play-outs tell, easy or normal; seat 1, a person, as the
// normal level would. A card that a seat
// showed it did not hold is dealt to that hand seldom: hardly ever when the showing is sure.
std::optional<World> guess_world(const SeatView& v, PlayoutRandom& r);
// Whether the seat to move may lay `c` under the table's rules.
bool may_lay(const World& w, const Card& c);
// The play-out's moves, as the table makes them. The card the easy level lays for the seat to
// move: the highest it may lay, of equal values the first; -1 for none.
int easy_card(const World& w);
// The seat to move lays hands[current_player][index], naming `suit` after a jack (-1: at
// random), with the card's effects as on the table.
void playout_lay(World& w, int index, int suit, PlayoutRandom& r);
// The seat to move takes the pending penalty; the turn stays, to choose again.
void playout_take_penalty(World& w, PlayoutRandom& r);
// The normal level's card for the seat to move, judged as card_score() judges it but from the
// world's values alone; -1 for none. `suit` gets the suit it names after a jack.
int normal_card(const World& w, int& suit);
// The seat to move draws a card. Under rule_draw_play the turn stays while the card drawn, the
// hand's last, may be laid: true, and only that card may be laid. Otherwise the turn passes.
bool playout_draw(World& w, PlayoutRandom& r);
// Plays on from the seat to move, every seat laying normal_card(), or easy_card() and a suit
// at random where it plays as the easy level does; the seat that empties its hand first, or
// 0 when nobody does within the moves allowed.
int play_out(World& w, PlayoutRandom& r);

}  // namespace pesten
