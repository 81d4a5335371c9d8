// SPDX-License-Identifier: GPL-3.0-or-later
// What the table's signs say: the suit to follow, and the one banner over the piles (the
// message, else the penalty). They change when the card that changes them lands: while a laid
// card is on its way they show what they showed when it left the hand.
#pragma once

#include "core/translate.h"
#include "table/gameplay.h"

namespace pesten {

class Game;

// The suit sign's suit code, or kNoSign before the stack has a card.
int sign_suit(const Gameplay& t);

struct TableBanner {
  Words words;  // none when empty
  double opacity = 0;
  bool message = false;  // the message, which hides the suit chooser while it is up
};
// The banner as it shows now.
TableBanner table_banner(const Gameplay& t);
// The penalty banner's words for the seat to move: "You draw 2 cards", "Emma draws 2 cards".
Words penalty_words(const Gameplay& t);

// A card leaves a hand (or the deck) for the stack: the signs keep what they show until it
// lands.
void hold_signs(Gameplay& t);
void release_signs(Gameplay& t);
// A move begins: the message about the turn before it ends, unless it still hides seat 1's
// suit chooser.
void begin_move(Gameplay& t);

}  // namespace pesten
