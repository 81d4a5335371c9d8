// Writing game.ini back, and telling the player when that starts or stops failing.
#pragma once

namespace pesten {

class Game;

// Closes the store. The first failed write shows "Cannot save the game: REASON" on the table
// and on stderr; the play goes on and every later save tries again, and the first one that
// succeeds shows "Game saved".
void close_and_report(Game& g);

}  // namespace pesten
