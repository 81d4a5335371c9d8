// The house rules pages' buttons: one toggle a rule, then the computer level, then the
// options page's hints, four colours and pace. A press moves the toggle to its next value,
// wrapping to the first.
#pragma once

#include <string>

namespace pesten {

class Game;
struct Window;

// Toggles in the order of the pages' buttons.
int menu_toggle_count();
// The button's words: its label and, on the last line, its value.
std::string menu_toggle_words(const Window& w, int toggle);
// Moves the toggle on and saves it; the rules apply from the next deal, the options at once.
void menu_toggle_next(Game& g, int toggle);

}  // namespace pesten
