// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's levels: each chooses, from what its seat may know, which card to lay (or to
// draw) and which suit to name after its jack. The rules stay the table's: a level only picks
// among the cards that refusal() lets the seat lay.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "cards/card.h"
#include "table/shown.h"
#include "table/table_turn.h"
#include "values/levels.h"

namespace pesten {

class Random;
struct Gameplay;

// What a seat may know at its turn: its own hand, the cards laid, how many cards the others
// and the deck hold, and the table's public state. Never another seat's card. The turn is the
// table's but for current_player: the seat whose view it is, which has already passed the turn
// on when it names the suit for its jack.
struct SeatView : TableTurn {
  int decks = 1;  // whole decks in play, extra ones included
  int deck_count = 0;
  std::vector<Card> hand;           // in hand order
  std::vector<int> playable;        // indexes into `hand` that the rules let it lay
  std::vector<Card> laid;           // the stack, its top last
  std::array<int, 7> hand_count{};  // by seat, 1..player_count
  // What the other seats showed by drawing, with the cards each still holds from then; an
  // easy or normal seat always lays when it can, so its showing is sure; a hard one may hold
  // its cards back.
  std::vector<Shown> shown;
  int computer_level = 0;  // the level the computer seats play, which the table shows
  const Card& top() const { return laid.back(); }
  bool operator==(const SeatView&) const = default;
};

// A choice: an index into the hand to lay (-1 to draw, or for a suit alone, the jack already
// laid) and the suit to name after a jack (-1 for none).
struct Option {
  int index = -1;
  int suit = -1;
};

// A search that a level thinks through in slices while its seat waits; its result is fixed
// by the play-outs it runs, never by the time they take.
class Plan {
 public:
  virtual ~Plan() = default;
  // The view it was made for: a different one needs a new plan.
  virtual const SeatView& view() const = 0;
  // Thinks on until about `work` more cards have been weighed in its play-outs (the last one
  // begun is finished); true once it is done.
  virtual bool think(long work) = 0;
  virtual Option choice() const = 0;
};

// The view of `seat` at the table as it stands; a fresh table for what-if questions.
SeatView seat_view(const Gameplay& t, int seat);
// A table holding only what the view knows: its hand, the stack, and nothing else.
Gameplay known_table(const SeatView& v);

class Level {
 public:
  virtual ~Level() = default;
  // An index into v.hand to lay, or -1 to draw (or start taking the penalty).
  virtual int choose_card(const SeatView& v) const = 0;
  // The suit to name after laying a jack, the jack already gone from v.hand; nullopt leaves
  // the table's own random suit.
  virtual std::optional<int> choose_suit(const SeatView& v) const = 0;
  // A search for the card and the jack's suit, to think in slices; nullptr for a level that
  // chooses at once. Its choice is choose_card's, and choose_suit's for that card.
  virtual std::unique_ptr<Plan> plan(const SeatView&) const { return nullptr; }
};

// A level by its number; a number out of range plays the easy level.
const Level& level_of(int level);

const Level& easy_level();
const Level& normal_level();
const Level& hard_level();

// The normal level's judgement, which the hard level builds on: a score for laying v.hand[i]
// (higher is better) and the suit that its hand holds most.
double card_score(const SeatView& v, int index);
// `skip` is an index to leave out.
int suit_held_most(const std::vector<Card>& hand, int skip = -1);

}  // namespace pesten
