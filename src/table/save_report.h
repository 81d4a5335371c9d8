// SPDX-License-Identifier: GPL-3.0-or-later
// Writing game.ini back, and telling the player when that starts or stops failing.
#pragma once

#include <string>

#include "core/translate.h"

namespace pesten {

class Game;

// Closes the store; true when game.ini now holds every change. The first failed write shows
// "Cannot save the game: REASON" on the screen on top (the menu, else the table) and on
// stderr; the play goes on and every later save tries again, and the first one that succeeds
// shows "Game saved". In the menus every failed write is shown: each answers a press.
bool close_and_report(Game& g);

// A word to the player on the screen on top: the menu's notice, else the table's message.
void show_on_top(Game& g, const Words& words);

// Where the data folder cannot be written: game.ini is read as it is and never written, so
// the player is told once, at the start, instead of at every save.
void keep_nothing(Game& g);

// One event's writes to game.ini, however many verbs make them, as one commit: made when the
// object goes out of scope, and reported as close_and_report() reports it.
class OneCommit {
 public:
  explicit OneCommit(Game& g);
  ~OneCommit();
  OneCommit(const OneCommit&) = delete;
  OneCommit& operator=(const OneCommit&) = delete;

 private:
  Game& g_;
};

}  // namespace pesten
