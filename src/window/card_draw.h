// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces and backs: drawn once per window size into the atlas, then copied from it.
#pragma once

#include <string>

#include "cards/card.h"
#include "core/types.h"
#include "values/card_names.h"

namespace pesten {

class Game;

// Draws one card with its body's top-left at (x, y) on the current target. back: -1 the face,
// 0..4 that back design (suit and value are then ignored).
void draw_card(Game& g, double x, double y, int colour, int value, int back);
// Builds the atlas of 55 faces and 5 backs into window.sprite_cards.
void create_cards_surface(Game& g);
// Frees the atlas; the window builds it again before it is next drawn from.
void drop_card_atlas(Game& g);
// Draws a card from the atlas centred near (x, y), rotated (degrees, counter-clockwise) and
// scaled; with `back` set, the back design in use (with its cross-fade during a switch).
void draw_card_pos(Game& g, double x, double y, double rotation, const Card& card, bool back,
                   double scale);
// A face square to the screen at full size, its atlas copy multiplied by `tint`.
void draw_card_face_tinted(Game& g, double x, double y, const Card& card, Colour tint);
// The suit's glyph ("X" for a joker or an unknown suit); sets the drawing colour.
std::string get_card_colour(Game& g, int colour);
// A card's corner index: its number, or the letter of the court card or the ace.
std::string get_card_value(const Game& g, int value);
// Whose letters the faces show: the language's, unless the setting keeps the English ones.
CardLetters card_letters(const Game& g);
// The ace's and the court cards' letters as the faces show them now: "AJQK", "ABVH".
std::string face_letters(const Game& g);

}  // namespace pesten
