// SPDX-License-Identifier: GPL-3.0-or-later
// The bottom layer of every frame: the tiled table background with its cross-fade, and the
// images that depend on the window's size, built whenever they are missing.
#include "core/game.h"
#include "window/card_art.h"
#include "window/window.h"

namespace pesten {
namespace {

SpriteId table_background(int n) {
  return static_cast<SpriteId>(static_cast<int>(SpriteId::background_table_0) + n);
}

}  // namespace

void window_draw(Game& g) {
  Window& w = *g.window;
  Draw& d = g.draw;
  d.sprite_tiled(table_background(w.background), 1);
  if (w.background_switch && w.background_switch_perc > 0)
    d.sprite_tiled(table_background(*w.background_switch), w.background_switch_perc / 100);

  build_card_art(g);
}

}  // namespace pesten
