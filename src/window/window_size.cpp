#include "core/game.h"
#include "window/card_art.h"
#include "window/window.h"

namespace pesten {

void resize_window(Game& g) {
  g.runtime.resize_view(g.runtime.width(), g.runtime.height());
  // The next draw of `window`, the bottom layer, rebuilds these at the new size.
  drop_card_art(g);
}

}  // namespace pesten
