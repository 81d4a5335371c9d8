// The bottom layer of every frame: the tiled table background with its cross-fade, and the
// images that depend on the window's size, built whenever they are missing.
#include "core/game.h"
#include "core/metrics.h"
#include "window/card_backs.h"
#include "window/card_draw.h"
#include "window/window.h"
#include "window/window_timing.h"

namespace pesten {
namespace {

SpriteId table_background(int n) {
  return static_cast<SpriteId>(static_cast<int>(SpriteId::background_table_0) + n);
}

bool missing(const Game& g, ImageId id) {
  return id == kNoImage || !g.draw.image_exists(id);
}

}  // namespace

void window_draw(Game& g) {
  Window& w = *g.window;
  Draw& d = g.draw;
  d.sprite_tiled(table_background(w.background), 1);
  if (w.background_switch && w.background_switch_perc > 0)
    d.sprite_tiled(table_background(*w.background_switch), w.background_switch_perc / 100);

  // The backs first: the atlas copies them.
  const BackSize size = back_image_size(metrics(g));
  for (int design = 0; design < render::kBackDesigns; ++design) {
    if (!missing(g, w.sprite_deck[design])) continue;
    w.sprite_deck[design] = make_back_image(g, design, size);
  }
  if (missing(g, w.sprite_cards)) create_cards_surface(g);
}

}  // namespace pesten
