// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's keyboard: the arrows move a focus over the page's targets, Enter selects it,
// Escape goes back, all through the same selection as a release over the target.
#pragma once

namespace pesten {

class Game;

// Whether the page takes a selection: open, settled, and no dialog or rules screen over it.
bool menu_settled(const Game& g);
// Carries out the page's entry for the target as a release over it does; false when the
// page ignores the target.
bool menu_select(Game& g, int code);
// The target the focus rests on: the one last moved to, or the page's first target when
// this page has no such target.
int menu_focus(const Game& g);
// Whether a target is lit: focused while the keyboard's focus shows, else under the pointer.
bool menu_target_lit(const Game& g, int code);
// The key handler: arrows, Enter or Space, Escape.
void menu_keys(Game& g);

}  // namespace pesten
