// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's layers at work: where their parts lie on the window, what takes the frame's
// input before the objects see it, and their drawing above every object.
#pragma once

#include <optional>
#include <vector>

#include "core/layers.h"

namespace pesten {

class Game;
class Draw;
struct Metrics;

Rect app_bar_box(const Metrics& m);
// The buttons' places: "selection" from the left edge, "global" to the right edge, each in
// the order added.
std::vector<ButtonBox> app_bar_layout(const AppBar& bar, const Metrics& m);
// The handle of the button under (x, y), if any.
std::optional<int> app_bar_hit(const AppBar& bar, const Metrics& m, double x, double y);

Rect settings_pane_box(const Metrics& m);
Rect settings_entry_box(const Metrics& m, int index);
// The index of the entry under (x, y), if any.
std::optional<int> settings_pane_hit(const SettingsPane& pane, const Metrics& m, double x,
                                     double y);

// Start of the frame: the layers' keys and pointer. What a layer takes is cleared from the
// frame's input, so the objects below never see it.
void layers_input(Game& g);
// After every object has drawn: the banner, the app bar and the settings pane.
void layers_draw(Game& g);

// Fills a box from a fresh drawing state: the layers draw over whatever the objects left.
void fill_layer_box(Draw& d, const Rect& b, Colour c, double alpha);
void draw_app_bar(Game& g);
void draw_settings_pane(Game& g);
void draw_banner(Game& g);

}  // namespace pesten
