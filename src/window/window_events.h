// SPDX-License-Identifier: GPL-3.0-or-later
// Events of the window that the loop passes on to the game.
#pragma once

namespace pesten {

class Game;

// The window has a new size (the player dragged its border, maximised it, or turned the
// screen): the view and the card images follow it (resize_window_keeping_art). The loop
// calls it after the runtime's size has changed.
void window_resized(Game& g);
// The renderer lost its textures: the card images are dropped, to be drawn afresh. The view
// follows the window's size too, unless the size poll of the phone platforms is to notice it.
void window_images_lost(Game& g);

}  // namespace pesten
