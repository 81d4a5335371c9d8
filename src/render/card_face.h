// The three parts of drawing a card, which the atlas uses apart: every card's halo and body
// are the same, so it draws them once and copies them into every cell; and the smooth
// shading needs no supersampling, so it is laid on at the atlas's own size.
#pragma once

namespace pesten {

class Game;

// The halo and the white body, with the body's top-left at (x, y): all the card's alpha.
void draw_card_blank(Game& g, double x, double y);
// The face or back on the body; colour channels only.
void draw_card_inside(Game& g, double x, double y, int colour, int value, int back);
// Darkens the body towards its rim; colour channels only.
void draw_card_shading(Game& g, double x, double y);

}  // namespace pesten
