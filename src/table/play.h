// SPDX-License-Identifier: GPL-3.0-or-later
// A seat's moves at its turn: lay a card with its effects, draw one, or start taking a
// penalty. Seat 1 makes them by pressing, the computer seats by choice.
#pragma once

#include <functional>
#include <optional>

namespace pesten {

class Game;

// What becomes of the turn once a card has been laid.
enum class AfterLay { passes, plays_again, chooses_suit };

// A computer level's suit for its jack, asked once the jack is laid; none keeps the table's
// random one.
using SuitPick = std::function<std::optional<int>()>;
// Lays the card in `slot` from the hand of the seat to move and applies its effects in their
// order; advances the turn unless the card keeps it.
AfterLay lay_card(Game& g, int slot, const SuitPick& pick = {});
// Draws one card into the hand of the seat to move and passes the turn; under rule_draw_play
// the turn stays while the drawn card can be laid. With the decks at their bound and nothing
// left to draw, the deal ends.
void draw_one(Game& g);
// The deal ends as the hands stand: each is scored.
void end_deal(Game& g);
// The same, when the deck has nothing more to give at the bound of decks.
void end_deal_deck_spent(Game& g);
// The seat to move lays nothing more: the turn passes.
void pass_turn(Game& g);
// The seat to move starts taking the pending penalty, one card per movement.
void start_taking_penalty(Game& g);

// Seat 1's turn in a frame that reaches it, and the suit chooser after its jack.
void seat1_turn(Game& g);
void seat1_choose_suit(Game& g);
// A computer seat's turn in a frame that reaches it.
void computer_turn(Game& g);

}  // namespace pesten
