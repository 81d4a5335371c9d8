// SPDX-License-Identifier: GPL-3.0-or-later
// A card's penalty points in a hand left at the end of a deal.
#pragma once

#include "cards/card.h"

namespace pesten {

// 11 for an ace, jack, queen or king, 20 for a joker, the face value for 2 to 10.
int card_points(const Card& c);

}  // namespace pesten
