// SPDX-License-Identifier: GPL-3.0-or-later
// Where the menu's targets lie: three square buttons and two arrows, the same squares for the
// hit test and for the hover highlight.
#pragma once

#include "core/metrics.h"
#include "core/types.h"

namespace pesten {

class Draw;
class Game;

// Selection codes: 1, 2, 3 the buttons, -1 back, -2 next, -3 the sound switch, -4 Quit,
// 0 nothing.
inline constexpr int kBack = -1;
inline constexpr int kNext = -2;
inline constexpr int kSound = -3;
inline constexpr int kQuit = -4;

struct MenuPoint {
  double x = 0, y = 0;
};

// The centre of a target; buttons run left to right in landscape, top to bottom in portrait.
MenuPoint menu_target_centre(const Metrics& m, int code);
// Whether (x, y) lies in the target's square of side 128 S, borders included.
bool menu_target_hit(const Metrics& m, int code, double x, double y);
// The sound switch in the top-left corner, sized to hold its words legibly.
Rect menu_sound_box(const Game& g);
// The Quit button in the top-right corner, sized to its word as the sound switch is.
Rect menu_quit_box(const Game& g);
// Whether the open menu's page shows the target: Quit only on the desktop's main page, where
// quitting is the program's and not the system's.
bool menu_offers(const Game& g, int code);
// The room for a page's line about its focused button: across the window under the buttons,
// above the bottom edge or the ads banner.
Rect menu_about_band(const Game& g);
// The scale of its words in the current font: legible, and no wider than the switch's room.
double menu_sound_scale(const Draw& d, const Metrics& m);
// The target under the pointer, tested in the order 1, 2, 3, back, next, then the sound
// switch and Quit where the page has them.
int menu_selection(const Game& g);

}  // namespace pesten
