// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "window/card_art.h"
#include "window/window.h"

namespace pesten {

void resize_window(Game& g) {
  g.runtime.resize_view(g.runtime.width(), g.runtime.height());
  // The next draw of `window`, the bottom layer, rebuilds these at the new size.
  drop_card_art(g);
}

void resize_window_keeping_art(Game& g) {
  // Dragging the longer side would otherwise draw the same card art again every frame.
  const bool keep = card_art_fits(g);
  const KeptArt kept = keep ? set_card_art_aside(g) : KeptArt{};
  resize_window(g);
  if (keep) g.window->card_art.kept = kept;
}

}  // namespace pesten
