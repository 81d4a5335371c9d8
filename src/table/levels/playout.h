// A deal played out to its end from a guess at the hidden cards: the hard level's lookahead.
// The guess deals the cards the seat has not seen to the others' hands and the deck, by their
// counts; the play follows the table's rules, every seat laying the easy level's card.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "table/gameplay.h"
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

// A deal as one guess has it: the table's list without the deck, and the deck on its own.
struct World {
  Gameplay table;
  std::vector<Card> deck;  // its top last
};

// A number that stands for what the view knows, to seed the lookahead by.
std::uint64_t view_seed(const SeatView& v);
// One guess at the hidden cards, or nullopt when the counts do not add up.
std::optional<World> guess_world(const SeatView& v, PlayoutRandom& r);
// Lays the card in `slot` for the seat to move, naming `suit` after a jack (-1: at random),
// and applies its effects in the table's order.
void playout_lay(World& w, int slot, int suit, PlayoutRandom& r);
// Plays on from the seat to move; the seat that empties its hand first, or 0 when nobody
// does within the moves allowed.
int play_out(World& w, PlayoutRandom& r);

}  // namespace pesten
