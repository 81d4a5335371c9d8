// SPDX-License-Identifier: GPL-3.0-or-later
// When the size-dependent card art is drawn: at once, or spread over the frames after a
// resize with what the screen shows first.
#include "window/card_art.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/metrics.h"
#include "window/card_draw.h"
#include "window/card_face.h"
#include "window/window.h"

namespace pesten {
namespace {

bool missing(const Game& g, ImageId id) {
  return id == kNoImage || !g.draw.image_exists(id);
}

void build_all(Game& g) {
  for (int design = 0; design < render::kBackDesigns; ++design) finish_back(g, design);
  build_atlas_cells(g, all_atlas_cells());
}

// The sprites that building these cells will ask for, for rasterizing ahead together.
std::vector<SpriteUse> sprites_of(const Game& g, const std::vector<int>& cells) {
  std::vector<SpriteUse> uses;
  for (int cell : cells) {
    if (g.window->card_art.built[cell]) continue;
    if (cell >= render::kFirstBackCell) {
      const int design = cell - render::kFirstBackCell;
      if (g.window->card_art.backs[design].images.empty()) continue;
      for (const SpriteUse& use : back_sprites(g, design)) uses.push_back(use);
    } else {
      const Card c = deck_card(cell, kDeck);
      if (const auto p = face_picture(g, c.card_colour, c.card_value)) uses.push_back(*p);
    }
  }
  return uses;
}

// The kept art's pixels given to the images just made, with how far they were drawn.
// Whether the atlas was given.
bool use_kept_art(Game& g) {
  Draw& d = g.draw;
  Window& w = *g.window;
  CardArt& art = w.card_art;
  const KeptArt kept = std::exchange(art.kept, {});
  for (int design = 0; design < render::kBackDesigns; ++design) {
    BackStages& stages = art.backs[design];
    const ImageId old = kept.backs[design];
    if (stages.images.empty() || !d.image_move(old, w.sprite_deck[design])) {
      if (old != kNoImage) d.image_free(old);
      continue;
    }
    for (ImageId id : stages.images)
      if (id != w.sprite_deck[design]) d.image_free(id);
    stages.images.clear();
  }
  const bool atlas = art.cells_left == kAtlasCells && d.image_move(kept.atlas, w.sprite_cards);
  if (!atlas && kept.atlas != kNoImage) d.image_free(kept.atlas);
  const bool blank = atlas && kept.cells_left > 0 && d.image_move(kept.blank, art.blank);
  if (!blank && kept.blank != kNoImage) d.image_free(kept.blank);
  if (atlas) {
    art.built = kept.built;
    art.cells_left = kept.cells_left;
  }
  if (art.cells_left == 0) {
    d.image_free(art.blank);
    d.image_free(art.large);
    art.blank = art.large = kNoImage;
  } else if (!blank && kept.spares_blank()) {
    // Left to the kept one, which could not be taken: drawn now, as it would have been.
    draw_atlas_blank(g, art.blank);
  }
  return atlas;
}

}  // namespace

const std::vector<int>& all_atlas_cells() {
  static const std::vector<int> kCells = [] {
    std::vector<int> cells(kAtlasCells);
    for (int cell = 0; cell < kAtlasCells; ++cell) cells[cell] = cell;
    return cells;
  }();
  return kCells;
}

void finish_back(Game& g, int design) {
  BackStages& stages = g.window->card_art.backs[design];
  if (stages.images.empty()) return;
  draw_back_stages(g, design, stages);
  stages.images.clear();
}

void build_card_art(Game& g) {
  Window& w = *g.window;
  CardArt& art = w.card_art;
  art.on_demand = std::exchange(art.lazy_first, false);
  if (art.on_demand) return;
  // Faces drawn with other letters than the language in use wants (the language or the
  // letters' setting changed) are drawn again, kept art and all.
  const std::string letters = face_letters(g);
  if (art.letters != letters) {
    drop_card_atlas(g);
    art.letters = letters;
  }
  // The backs first: the atlas copies them.
  const Metrics m = metrics(g);
  const BackSize size = back_image_size(m);
  bool reserved = false;
  for (int design = 0; design < render::kBackDesigns; ++design) {
    if (!missing(g, w.sprite_deck[design])) continue;
    art.backs[design] = reserve_back_image(g, design, size);
    w.sprite_deck[design] = art.backs[design].images.back();
    reserved = true;
  }
  const bool made = missing(g, w.sprite_cards);
  if (made) reserve_card_atlas(g);
  if (made || reserved) art.side = m.side;
  const bool given = art.kept.any() && use_kept_art(g);

  if (!art.spread) {
    g.draw.prefetch_sprites(sprites_of(g, all_atlas_cells()));
    build_all(g);
    return;
  }
  // What the last frame showed is likely to be shown again; then a few cells in order, but
  // not in the frame that made the atlas's images, which is long enough already.
  std::vector<int> cells;
  for (int cell = 0; cell < kAtlasCells; ++cell)
    if (art.shown[cell] && !art.built[cell]) cells.push_back(cell);
  art.shown = {};
  for (int cell = 0, spare = made && !given ? 0 : render::kSpareCellsPerFrame;
       cell < kAtlasCells && spare > 0; ++cell)
    if (!art.built[cell] && !std::count(cells.begin(), cells.end(), cell))
      cells.push_back(cell), --spare;
  g.draw.prefetch_sprites(sprites_of(g, cells));
  build_atlas_cells(g, cells);
  // Backs whose cells are built need drawing only if the atlas is rebuilt on its own.
  if (art.cells_left == 0) build_all(g);
}

void finish_card_art(Game& g) {
  if (!g.window) return;
  card_art_ready(g);
  build_all(g);
}

bool card_art_ready(Game& g) {
  CardArt& art = g.window->card_art;
  if (std::exchange(art.on_demand, false)) {
    const DrawState kept = g.draw.state();
    build_card_art(g);
    g.draw.set_state(kept);
  }
  return g.window->sprite_cards != kNoImage;
}

void ready_atlas_cell(Game& g, int cell) {
  CardArt& art = g.window->card_art;
  art.shown[cell] = true;
  if (art.built[cell]) return;
  const DrawState kept = g.draw.state();
  build_atlas_cells(g, {cell});
  g.draw.set_state(kept);
}

void drop_card_art(Game& g) {
  Window& w = *g.window;
  for (int design = 0; design < render::kBackDesigns; ++design) {
    // Stages still to draw are the back's larger drawings: free them with it.
    for (ImageId id : w.card_art.backs[design].images)
      if (id != w.sprite_deck[design]) g.draw.image_free(id);
    w.card_art.backs[design].images.clear();
    if (w.sprite_deck[design] != kNoImage) g.draw.image_free(w.sprite_deck[design]);
    w.sprite_deck[design] = kNoImage;
  }
  drop_card_atlas(g);
  w.card_art.side = 0;
  for (ImageId& id : w.card_art.kept.backs) {
    if (id != kNoImage) g.draw.image_free(id);
    id = kNoImage;
  }
}

bool card_art_fits(const Game& g) {
  const Window& w = *g.window;
  return w.sprite_cards != kNoImage && w.card_art.side == metrics(g).side;
}

bool card_art_settled(const Game& g) {
  const CardArt& art = g.window->card_art;
  return !art.lazy_first && !art.on_demand && art.cells_left == 0 && !art.kept.any() &&
         std::all_of(art.backs.begin(), art.backs.end(),
                     [](const BackStages& b) { return b.images.empty(); });
}

KeptArt set_card_art_aside(Game& g) {
  Window& w = *g.window;
  CardArt& art = w.card_art;
  KeptArt kept;
  kept.atlas = std::exchange(w.sprite_cards, kNoImage);
  kept.blank = std::exchange(art.blank, kNoImage);
  kept.built = art.built;
  kept.cells_left = art.cells_left;
  // A back still to draw is drawn again: its stages are dropped with the rest.
  for (int design = 0; design < render::kBackDesigns; ++design)
    if (art.backs[design].images.empty())
      kept.backs[design] = std::exchange(w.sprite_deck[design], kNoImage);
  return kept;
}

}  // namespace pesten
