// SPDX-License-Identifier: GPL-3.0-or-later
// The card atlas: every face and back drawn once per window size, then copied per card.
#include "window/card_atlas.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/metrics.h"
#include "window/card_art.h"
#include "window/card_draw.h"
#include "window/card_face.h"
#include "window/window.h"
#include "window/window_timing.h"

namespace pesten {
namespace {

using namespace render;

// Copies one cell, centred on (x, y): the region starts one pixel inside the cell, so the
// body's centre lands 4 × scale pixels right of and below (x, y) along the card's axes.
void draw_cell(Game& g, double x, double y, double rotation, int cell, double scale,
               Colour tint = kWhite) {
  Draw& d = g.draw;
  ready_atlas_cell(g, cell);
  const Metrics m = metrics(g);
  const AtlasCell c = atlas_cell_origin(cell, m.CW, m.CH);
  const double quarter = rotation / 90;
  if (scale == 1 && quarter == std::floor(quarter)) {
    // A card square to the screen is copied texel for pixel: one placed between pixels
    // would be blurred by the filtering that smooths turned cards. Its top-left corner, the
    // half card turned, goes onto a whole pixel.
    const int turns = ((static_cast<int>(quarter) % 4) + 4) % 4;
    const double hx = -m.CW / 2.0, hy = -m.CH / 2.0;
    static constexpr int kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
    const double cx = kCos[turns] * hx + kSin[turns] * hy;
    const double cy = -kSin[turns] * hx + kCos[turns] * hy;
    x = std::round(x + cx) - cx;
    y = std::round(y + cy) - cy;
  }
  d.transform_identity();
  d.transform_translate(-m.CW / 2.0, -m.CH / 2.0);
  if (scale != 1) d.transform_scale(scale, scale);
  d.transform_rotate(rotation);
  d.transform_translate(x, y);
  const int reach = m.CW + 2 * kCellMargin - 1;
  d.image_part(g.window->sprite_cards, c.x + 1, c.y + 1, reach, m.CH + 2 * kCellMargin - 1, 0, 0, 1,
               1, tint, d.alpha());
  d.transform_identity();
}

// What cell c holds: the 55 faces in building order, then the five backs.
struct Face {
  int colour = 0, value = 0, back = -1;
};
Face face_of(int cell) {
  if (cell >= kFirstBackCell) return {0, 0, cell - kFirstBackCell};
  const Card c = deck_card(cell, kDeck);
  return {c.card_colour, c.card_value, -1};
}

}  // namespace

int atlas_face_cell(const Card& card) {
  const int index = deck_index(card);
  return index == -1 ? 0 : index;
}

int atlas_back_cell(int design) {
  return kFirstBackCell + design;
}

AtlasCell atlas_cell_origin(int cell, int CW, int CH) {
  return {(cell % kAtlasColumns) * (CW + 2 * kCellMargin),
          (cell / kAtlasColumns) * (CH + 2 * kCellMargin)};
}

int atlas_width(int CW) {
  return kAtlasColumns * (CW + 2 * kCellMargin);
}

int atlas_height(int CH) {
  return kAtlasRows * (CH + 2 * kCellMargin);
}

namespace {

// The atlas and its drawing aids, not an atlas kept for the rebuild.
void free_atlas(Game& g) {
  Window& w = *g.window;
  CardArt& art = w.card_art;
  for (ImageId* id : {&w.sprite_cards, &art.blank, &art.large}) {
    if (*id != kNoImage) g.draw.image_free(*id);
    *id = kNoImage;
  }
  art.built = {};
  art.cells_left = 0;
}

// The drawing aid of the largest window the screen holds, where a window's border is dragged
// (0 x 0 elsewhere, or when the screen is not known): a phone's or a browser's screen says
// nothing of how large its view gets.
std::pair<int, int> largest_aid(const Game& g) {
  const PlatformKind kind = g.runtime.kind();
  const int w = g.runtime.display_width(), h = g.runtime.display_height();
  if ((kind != PlatformKind::desktop && kind != PlatformKind::store) || w <= 0 || h <= 0)
    return {0, 0};
  const Metrics m = metrics_for(w, h);
  return {kAtlasSupersample * atlas_width(m.CW), kAtlasSupersample * atlas_height(m.CH)};
}

}  // namespace

void drop_card_atlas(Game& g) {
  free_atlas(g);
  KeptArt& kept = g.window->card_art.kept;
  for (ImageId* id : {&kept.atlas, &kept.blank}) {
    if (*id != kNoImage) g.draw.image_free(*id);
    *id = kNoImage;
  }
}

void draw_atlas_blank(Game& g, ImageId target) {
  Draw& d = g.draw;
  const int k = kAtlasSupersample;
  d.target_set(target);
  d.transform_identity();
  d.transform_scale(k, k);
  draw_card_blank(g, kCellMargin, kCellMargin);
  d.transform_identity();
  d.target_reset();
}

void reserve_card_atlas(Game& g) {
  Draw& d = g.draw;
  Window& w = *g.window;
  CardArt& art = w.card_art;
  const Metrics m = metrics(g);
  free_atlas(g);

  // The cards are drawn at a multiple of their size and then scaled down, so that rounded
  // corners and pips come out smooth: the shapes themselves are not anti-aliased.
  const int k = kAtlasSupersample;
  const int cell_w = m.CW + 2 * kCellMargin, cell_h = m.CH + 2 * kCellMargin;

  // Every card has the same halo and body: draw them once, then copy them into each cell.
  // New targets are transparent. With an atlas kept for this size the images take their ids
  // and the kept pixels: the blank if cells are left, the aid only if none of them is kept.
  const ImageId blank_target = d.target_create(k * cell_w, k * cell_h);
  if (!art.kept.spares_blank()) draw_atlas_blank(g, blank_target);
  art.blank = d.target_to_image(blank_target);
  const int large_w = k * atlas_width(m.CW), large_h = k * atlas_height(m.CH);
  const auto [room_w, room_h] = largest_aid(g);
  const ImageId large = art.kept.finished() ? d.target_create(large_w, large_h)
                                            : d.aid_target_create(large_w, large_h, room_w, room_h);
  const ImageId target = d.target_create(atlas_width(m.CW), atlas_height(m.CH));
  art.large = d.target_to_image(large);
  w.sprite_cards = d.target_to_image(target);
  d.target_reset();
  art.built = {};
  art.cells_left = kAtlasCells;
}

void build_atlas_cells(Game& g, const std::vector<int>& cells) {
  Draw& d = g.draw;
  Window& w = *g.window;
  CardArt& art = w.card_art;
  std::vector<int> todo;
  for (int cell : cells)
    if (!art.built[cell] && art.large != kNoImage) todo.push_back(cell);
  if (todo.empty()) return;
  const Metrics m = metrics(g);
  const int k = kAtlasSupersample;
  const int cell_w = m.CW + 2 * kCellMargin, cell_h = m.CH + 2 * kCellMargin;
  for (int cell : todo)
    if (face_of(cell).back >= 0) finish_back(g, face_of(cell).back);

  // All the batch's large drawing, then all its copying down: the atlas reads the large
  // drawing, and every change of target that does so waits for it to be drawn.
  d.target_set(art.large);
  d.set_colour_write(true, true, true, true);
  // The aid is not cleared as a whole: each cell's part is, where its blank goes.
  const Colour colour = d.colour();
  d.set_blend(Blend::copy);
  d.set_colour(kBlack);
  d.set_alpha(0);
  d.transform_identity();
  for (int cell : todo) {
    const AtlasCell c = atlas_cell_origin(cell, m.CW, m.CH);
    d.rectangle(k * c.x, k * c.y, k * (c.x + cell_w) - 1, k * (c.y + cell_h) - 1, false);
  }
  d.set_colour(colour);
  d.set_blend(Blend::normal);
  d.set_alpha(1);
  d.transform_scale(k, k);
  for (int cell : todo) {
    const AtlasCell c = atlas_cell_origin(cell, m.CW, m.CH);
    const Face f = face_of(cell);
    d.image(art.blank, c.x, c.y, 1.0 / k, 1.0 / k, 0, kWhite, 1);
    draw_card_marks(g, c.x + kCellMargin, c.y + kCellMargin, f.colour, f.value, f.back);
  }
  d.transform_identity();

  d.target_set(w.sprite_cards);
  for (int cell : todo) {
    const AtlasCell c = atlas_cell_origin(cell, m.CW, m.CH);
    const Face f = face_of(cell);
    // Filtered at exactly 1 / 2, every pixel is the mean of its 2 x 2 drawn pixels.
    d.image_part(art.large, k * c.x, k * c.y, k * cell_w, k * cell_h, c.x, c.y, 1.0 / k, 1.0 / k,
                 kWhite, 1);
    draw_card_picture(g, c.x + kCellMargin, c.y + kCellMargin, f.colour, f.value, f.back);
    draw_card_shading(g, c.x + kCellMargin, c.y + kCellMargin);
    art.built[cell] = true;
  }
  d.target_reset();

  art.cells_left -= static_cast<int>(todo.size());
  if (art.cells_left > 0) return;
  d.image_free(art.blank);
  d.image_free(art.large);
  art.blank = art.large = kNoImage;
}

void create_cards_surface(Game& g) {
  reserve_card_atlas(g);
  build_atlas_cells(g, all_atlas_cells());
}

void draw_card_face_tinted(Game& g, double x, double y, const Card& card, Colour tint) {
  if (!card_art_ready(g)) return;
  draw_cell(g, x, y, 0, atlas_face_cell(card), 1, tint);
}

void draw_card_pos(Game& g, double x, double y, double rotation, const Card& card, bool back,
                   double scale) {
  if (!card_art_ready(g)) return;
  const Window& w = *g.window;
  if (!back) {
    draw_cell(g, x, y, rotation, atlas_face_cell(card), scale);
    return;
  }
  // A faceless back is the design being switched in, so it never needs a cross-fade.
  if (card.card_colour == kNoFace) {
    draw_cell(g, x, y, rotation, atlas_back_cell(w.current_deck_switch.value_or(w.current_deck)),
              scale);
    return;
  }
  draw_cell(g, x, y, rotation, atlas_back_cell(w.current_deck), scale);
  if (w.current_deck_switch == w.current_deck) return;
  if (w.current_deck_switch) {
    g.draw.set_alpha(w.current_deck_switch_perc / 100);
    draw_cell(g, x, y, rotation, atlas_back_cell(*w.current_deck_switch), scale);
  }
  g.draw.set_alpha(1);
}

}  // namespace pesten
