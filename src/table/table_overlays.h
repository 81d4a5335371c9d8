// The banners and buttons drawn over the table while the deal runs.
#pragma once

#include <string>

namespace pesten {

class Game;

// Help icon, shuffle banner, message, penalty banner and suit chooser, in that order.
void draw_table_overlays(Game& g);
// A centred banner at 0.3 H: its box and the text's shadow at half of `opacity`.
void draw_banner(Game& g, const std::string& text, double opacity);
// The penalty banner's words: the cards the next press takes.
std::string penalty_words(int cards);

}  // namespace pesten
