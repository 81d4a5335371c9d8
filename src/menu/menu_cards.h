// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's decoration: 55 cards falling and twirling down two columns.
#pragma once

#include <vector>

#include "menu/menu.h"

namespace pesten {

// A shuffled deck in one queue above the window, alternating between the columns.
std::vector<MenuCard> build_menu_cards(Game& g);
// One frame's fall; a card far below the window rejoins the queue on top.
void move_menu_cards(Game& g, std::vector<MenuCard>& cards);
// Each card as its back with its face below it, at opacity `alpha`.
void draw_menu_cards(Game& g, const std::vector<MenuCard>& cards, double alpha);

}  // namespace pesten
