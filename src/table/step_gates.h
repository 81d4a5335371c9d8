// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the table's frame that hold play, by name. The step runs them in its fixed
// order; the autoplayer asks seat1_may_act, built from the same checks, before it presses.
#pragma once

namespace pesten {

class Game;
struct Gameplay;

// An overlay (the rules screen, a menu) or the end of the deal stops the table.
bool table_stopped(const Game& g);
// The table waits while a take-card sound plays.
bool card_sound_playing(const Game& g);
// ... and while the shuffle or its scramble plays.
bool shuffle_sound_playing(const Game& g);
// A penalty is pending and the deck has no card left to serve it.
bool deck_cannot_serve_penalty(const Gameplay& t);
// A card is still on its way to where it goes.
bool card_in_flight(const Gameplay& t);
// Seat 1 laid a jack and picks the suit.
bool seat1_choosing_suit(const Gameplay& t);
// The table's message is up; its banner hides the penalty banner and the suit chooser.
bool message_showing(const Gameplay& t);
// The message's frames left after this frame's countdown.
double message_after_countdown(const Game& g);
// The seat to move takes a penalty card this frame.
bool penalty_card_due(const Gameplay& t);
// The deck is empty and the stack holds more than its top.
bool stack_to_recycle(const Gameplay& t);

// Whether the next frame's step reaches seat 1's turn or its suit chooser with the hand and
// the deck as they are now: no check before them holds the table or changes what lies under
// seat 1's press (a penalty card joining the hand, a recycled deck), and no message hides
// the chooser.
bool seat1_may_act(const Game& g);
// Seat 1 may act and no card of its hand may be laid: only the deck is left to press.
bool seat1_has_no_card_to_lay(const Game& g);

}  // namespace pesten
