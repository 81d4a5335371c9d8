// SPDX-License-Identifier: GPL-3.0-or-later
// The notice over the menu's page: the table's message banner, drawn over the menu.
#pragma once

namespace pesten {

class Game;
struct Menu;

// Counts the notice's frames down.
void step_menu_notice(Menu& m, double speed);
void draw_menu_notice(Game& g, const Menu& m);

}  // namespace pesten
