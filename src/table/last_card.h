// SPDX-License-Identifier: GPL-3.0-or-later
// The "Last card!" call under rule_last_card: a seat calls as it lays its second-to-last
// card; one that forgets takes 2 cards once the turn has passed on, and so does seat 1 when
// it calls and then draws instead of laying.
#pragma once

#include <string>

#include "core/types.h"

namespace pesten {

class Game;
struct Gameplay;

// Cards a forgotten or false call costs.
inline constexpr int kCallPenalty = 2;
// How often a level that forgets its call forgets it: one time in four.
inline constexpr int kForgetOneIn = 4;

// Whether seats at this computer level sometimes forget to call: only the easy level's do.
bool level_forgets_calls(int level);

// Whether seat 1 may call now: in its turn, with two cards in hand, not called yet.
bool last_card_button_shown(const Game& g);
// Whether a press on the shown button calls: with hints, only while a card may be laid, so
// that the button never invites a false call.
bool last_card_call_open(const Game& g);
// The button beside seat 1's hand.
Rect last_card_area(const Game& g);
void draw_last_card_button(Game& g);
// Seat 1 calls (the button, or K on the desktop).
void seat1_call_last_card(Game& g);

// As `seat` lays a card from a hand of `held` cards: the name of the seat that calls ("" when
// no call is due or made), or a forgotten call noted for later. A computer seat forgets as its
// level does.
std::string last_card_lay(Game& g, int seat, int held);
// The call as the message says it: "NAME: Last card!".
std::string last_card_call_words(const std::string& caller);
// Seat 1 draws or takes a penalty after calling: a false call, paid at once.
void last_card_no_lay(Game& g);

// Once the turn has left a seat that forgot its call, it owes the cards; true while one of
// them is still to be taken.
bool owed_card_due(const Gameplay& t);
// Takes one owed card into the owing seat's hand, the first with the message who was caught.
void take_owed_card(Game& g);

}  // namespace pesten
