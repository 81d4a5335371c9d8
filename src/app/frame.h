// Start-up and the frame: the phases of every live object in their fixed order.
#pragma once

namespace pesten {

class Game;

// The start-up sequence: ads, the settings object, then a resumed deal or the main menu.
void init(Game& g);

// One frame: the dialog's answer, begin_step, key handlers, step, then draw by layer.
// The caller fills g.input before and presents the drawing after.
void run_frame(Game& g);

// The draw phase alone, by layer from the bottom up.
void draw_frame(Game& g);

}  // namespace pesten
