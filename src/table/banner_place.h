// SPDX-License-Identifier: GPL-3.0-or-later
// Where a banner goes on the live table: in free room, over no name, turn arrow or card.
#pragma once

#include <vector>

#include "core/types.h"
#include "table/table_geometry.h"

namespace pesten {

class Game;

// What a banner keeps clear of: every seat's name and cards (seat 1's as high as its lifted
// card), the turn arrow, the piles and the suit sign between them. Leaves font_info set.
std::vector<Rect> banner_obstacles(Game& g);
// Where the turn arrow is drawn for the seat on turn: clear of the names and, where it can
// be, of the piles and every seat's cards (seat 1's as high as its lifted card).
ArrowPlace turn_arrow_place(Game& g);
// The turn arrow's upright rectangle as drawn for the seat on turn.
Rect turn_arrow_rect(Game& g);
// `box` moved by the least that clears every obstacle while it stays in a window of `width` x
// `height`: up or down where that clears it, else sideways too; unmoved when no place is clear.
Rect clear_place(const Rect& box, const std::vector<Rect>& obstacles, double width, double height);

}  // namespace pesten
