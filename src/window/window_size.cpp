#include "core/game.h"
#include "window/window.h"

namespace pesten {

void resize_window(Game& g) {
  g.runtime.resize_view(g.runtime.width(), g.runtime.height());
  // The next draw of `window`, the bottom layer, rebuilds these at the new size.
  Window& w = *g.window;
  for (ImageId& back : w.sprite_deck) {
    if (back != kNoImage) g.draw.image_free(back);
    back = kNoImage;
  }
  if (w.sprite_cards != kNoImage) g.draw.image_free(w.sprite_cards);
  w.sprite_cards = kNoImage;
}

}  // namespace pesten
