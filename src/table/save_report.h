// Writing game.ini back, and telling the player when that starts or stops failing.
#pragma once

namespace pesten {

class Game;

// Closes the store; true when game.ini now holds every change. The first failed write shows
// "Cannot save the game: REASON" on the screen on top (the menu, else the table) and on
// stderr; the play goes on and every later save tries again, and the first one that succeeds
// shows "Game saved". In the menus every failed write is shown: each answers a press.
bool close_and_report(Game& g);

}  // namespace pesten
