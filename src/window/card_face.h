// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of drawing a card, in their order, which the atlas uses apart: every card's halo
// and body are the same, so it draws them once and copies them into every cell; the corner
// indices and pips are drawn large and filtered down for smooth edges; the pictures, which
// come smooth already, and the shading are laid on at the atlas's own size.
#pragma once

#include <optional>

#include "core/draw.h"

namespace pesten {

class Game;

// The halo and the white body, with the body's top-left at (x, y): all the card's alpha.
void draw_card_blank(Game& g, double x, double y);
// A face's corner indices and pips (a back has none). Colour channels only.
void draw_card_marks(Game& g, double x, double y, int colour, int value, int back);
// One of the two: the corner indices, or the pips in the middle.
enum class FaceMarks { index, pips };
void draw_card_marks_part(Game& g, double x, double y, int colour, int value, int back,
                          FaceMarks part);
// A face's court or joker picture as the atlas draws it (none for the rest).
std::optional<SpriteUse> face_picture(const Game& g, int colour, int value);
// The back's image, or the court or joker picture. Colour channels only.
void draw_card_picture(Game& g, double x, double y, int colour, int value, int back);
// Darkens the body towards its rim. Colour channels only.
void draw_card_shading(Game& g, double x, double y);

}  // namespace pesten
