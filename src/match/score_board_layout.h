// SPDX-License-Identifier: GPL-3.0-or-later
// Where the score board's pieces lie: in the largest clear room between the seats' cards and
// names, so that the board covers no hand and no name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/metrics.h"
#include "core/types.h"

namespace pesten {

// The board's sizes, in units of the drawing scale S.
inline constexpr double kRowScale = 0.5, kRowStep = 30, kRowHalf = 15, kNameIndent = 30;
inline constexpr double kNameGap = 8;  // the least room between a long name and its points
inline constexpr double kRankingMostHalf = 0.42;  // of the width: the rows keep off the edges
inline constexpr double kHeadlineScale = 0.8;
inline constexpr double kArtworkOffset = 128, kArtworkTurn = 10;
inline constexpr double kArtworkPeak = 1.3;  // the artworks' largest scale as they pop up

class Game;
struct ScoreBoard;

// Every seat's hand (all its cards as drawn) and name label, as upright rectangles.
std::vector<Rect> seat_obstacles(Game& g);

// The clear rectangle of the window that best holds a block `w` x `h` pixels, plus as much as
// it can of an optional band `extra_w` x `extra_h` above it: no obstacle reaches inside it.
// Without a rectangle that holds the block, the one that comes nearest.
Rect clear_room(const Metrics& m, const std::vector<Rect>& obstacles, double w, double h,
                double extra_w, double extra_h);

struct BoardLayout {
  Rect room;                  // the clear room the board stands in
  double mid_x = 0;           // the centre line of everything
  double art_y = 0;           // the artworks' middle
  double art_scale = 0;       // of their full size, 0 to 1
  double headline_y = 0;      // the headline's middle
  double headline_scale = 0;  // in font_info
  double first_row_y = 0;     // the first row's middle
  double row_half = 0;        // half the rows' width
  double row_scale = 0;       // the rows' words, in font_info
  Rect replay;                // "Play this deal again", empty when not offered
  double deal_y = 0;          // the deal number's middle
  double deal_scale = 0;      // 0 when no number is shown
};

// The rows' pitch for words drawn at `row_scale`: kRowStep S at their usual size.
double row_step(const Metrics& m, double row_scale);

// "Deal N", for a deal's number.
std::string deal_words(std::uint64_t number);

// The layout of the board shown, for its drawing and for its presses.
BoardLayout board_layout(Game& g, const ScoreBoard& b);

}  // namespace pesten
