// SPDX-License-Identifier: GPL-3.0-or-later
// A page of toggles says in one line what its focused toggle does: the one lit by the keyboard
// or the pointer, else the one last pressed, else the page's first.
#pragma once

#include <string>
#include <vector>

namespace pesten {

class Draw;
class Game;

// The toggle the page's line is about, or -1 on a page without toggles.
int menu_about_toggle(const Game& g);
// `text` broken at its spaces into lines no wider than `width` at `scale`; a word longer
// than the width stands on a line of its own.
std::vector<std::string> wrap_words(const Draw& d, const std::string& text, double scale,
                                    double width);
void draw_menu_about(Game& g, double alpha);

}  // namespace pesten
