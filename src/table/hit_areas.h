// SPDX-License-Identifier: GPL-3.0-or-later
// Where seat 1's presses land: the deck, the cards of its hand and the suit chooser. The table
// draws these same rectangles, so a press acts on what the player sees under the pointer.
#pragma once

#include <vector>

#include "core/metrics.h"
#include "core/types.h"

namespace pesten {

class Game;

// The deck's top card: the pile climbs by a fraction of a pixel for every card it holds.
Rect deck_area(const Metrics& m, int deck_cards);
Rect deck_area(const Game& g);
// The card at `index` of seat 1's hand in hand order.
Rect seat1_card_area(const Game& g, int index);
// The list slot of the card of seat 1's hand under the point, the later card where two
// overlap; -1 when none.
int seat1_card_at(const Game& g, double x, double y);
// The list slot of the card that the keyboard's focus rests on; -1 when the hand is empty.
int seat1_focused_card(const Game& g);
// The card a press would lay: the focused one while the keyboard's focus shows, else the one
// under the pointer.
int seat1_card_lit(const Game& g);
// How far the card in `slot` of seat 1's hand is drawn lifted, x CH: the lit card rises, and
// with hints the cards that may be laid rise a little while seat 1 may act.
double seat1_card_lift(const Game& g, int slot);

// The square at the window's top-right corner that opens the rules screen.
Rect help_square(const Metrics& m);
// The square at the top-left corner that opens the in-game menu, for the pointer and touch.
Rect menu_square(const Metrics& m);
// Whether this frame's release, pressed there too, lands on the menu square.
bool menu_square_clicked(const Game& g);

// What the suit chooser keeps clear of: the piles and every seat's name and cards, seat 1's
// as high as its lifted card.
std::vector<Rect> suit_chooser_clear_of(const Game& g);
// The suit chooser's rectangle k (0..3) on the live table and the suit it stands for.
Rect suit_area(const Game& g, int k);
int suit_of_area(int k);
// The suit whose rectangle holds the point; -1 when none.
int suit_at(const Game& g, double x, double y);
// Whether rectangle k of the suit chooser is lit: focused, or under the pointer.
bool suit_area_lit(const Game& g, int k);
// The same for rectangle k where the caller has laid it out already.
bool suit_area_lit(const Game& g, int k, const Rect& area);

}  // namespace pesten
