// A deal played out to its end from a guess at the hidden cards: the hard level's lookahead.
// The guess deals the cards the seat has not seen to the others' hands and the deck, by their
// counts; the play follows the table's rules, every seat laying the easy level's card. It
// keeps no table, only the values the rules read, so that a few hundred deals take a moment.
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
};

// A number that stands for what the view knows, to seed the lookahead by.
std::uint64_t view_seed(const SeatView& v);
// One guess at the hidden cards, or nullopt when the counts do not add up.
std::optional<World> guess_world(const SeatView& v, PlayoutRandom& r);
// The seat to move lays hands[current_player][index], naming `suit` after a jack (-1: at random),
// with the card's effects in the table's order.
void playout_lay(World& w, int index, int suit, PlayoutRandom& r);
// Plays on from the seat to move; the seat that empties its hand first, or 0 when nobody
// does within the moves allowed.
int play_out(World& w, PlayoutRandom& r);

}  // namespace pesten
