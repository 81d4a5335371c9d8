// SPDX-License-Identifier: GPL-3.0-or-later
// The table's own card movements, outside any seat's choice: dealing, taking a pending
// penalty, recycling the stack and adding an extra deck.
#pragma once

namespace pesten {

class Game;
struct Gameplay;

// Deals one card round the table, or turns one card on the stack once every hand is full.
void deal_step(Game& g);
// Draws one penalty card into the hand of the seat that holds the turn.
void take_penalty_card(Game& g);
// Everything on the stack but its top goes back to the deck, shuffled.
void recycle_stack(Game& g);
// Appends a fresh deck to the list and shuffles the deck.
void add_extra_deck(Game& g);
// The deal plays with fewer than kMostDecks decks, so another may be added.
bool room_for_extra_deck(const Gameplay& t);
// The deck is empty while a penalty is due: a fresh deck while there is room for one, else
// the penalty is let off.
void serve_penalty_from_empty_deck(Game& g);
// Some seat's hand is empty: the deal is over.
bool hand_emptied(const Gameplay& t);

}  // namespace pesten
