// SPDX-License-Identifier: GPL-3.0-or-later
// The verbs that open one object's screen from another's, which the frame owns.
#pragma once

namespace pesten {

class Game;

// Lends the platform's layers what the app bar's Help and Home and the settings pane's
// entries do; init calls it before the window builds the bar.
void lend_screen_actions(Game& g);
// The app bar's Help: the rules screen, or the one already open as it stands.
void open_manual(Game& g);
// The app bar's Home: every object but the window goes, and a fresh main menu opens.
void return_home(Game& g);
// Backspace (or Escape) at the table opens the in-game menu, at any moment of the deal,
// unless a screen over the table holds it.
void table_backspace(Game& g);

}  // namespace pesten
