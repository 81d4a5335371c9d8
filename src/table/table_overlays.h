// SPDX-License-Identifier: GPL-3.0-or-later
// The banners and buttons drawn over the table while the deal runs.
#pragma once

#include <string>

namespace pesten {

class Game;

// Help icon, menu button, shuffle banner, message, penalty banner and suit chooser, in that order.
void draw_table_overlays(Game& g);
// A centred banner at 0.3 H: its box and the text's shadow at half of `opacity`.
void draw_banner(Game& g, const std::string& text, double opacity);

}  // namespace pesten
