// The card atlas: every face and back drawn once per window size, then copied per card.
#include "render/card_atlas.h"

#include <cmath>

#include "app/game.h"
#include "app/metrics.h"
#include "app/window.h"
#include "render/card_draw.h"
#include "render/render_constants.h"

namespace pesten {
namespace {

using namespace render;

// Copies one cell, centred on (x, y): the region starts one pixel inside the cell, so the
// body's centre lands 4 × scale pixels right of and below (x, y) along the card's axes.
void draw_cell(Game& g, double x, double y, double rotation, int cell, double scale) {
  Draw& d = g.draw;
  const Metrics m = metrics(g);
  const AtlasCell c = atlas_cell_origin(cell, m.CW, m.CH);
  if (scale == 1 && std::fmod(rotation, 360.0) == 0) {
    // An upright card is copied texel for pixel: one placed between pixels would be blurred
    // by the filtering that smooths turned cards.
    x = std::round(x - m.CW / 2.0) + m.CW / 2.0;
    y = std::round(y - m.CH / 2.0) + m.CH / 2.0;
  }
  d.transform_identity();
  d.transform_translate(-m.CW / 2.0, -m.CH / 2.0);
  if (scale != 1) d.transform_scale(scale, scale);
  d.transform_rotate(rotation);
  d.transform_translate(x, y);
  const int reach = m.CW + 2 * kCellMargin - 1;
  d.image_part(g.window->sprite_cards, c.x + 1, c.y + 1, reach, m.CH + 2 * kCellMargin - 1, 0, 0, 1,
               1, kWhite, d.alpha());
  d.transform_identity();
}

}  // namespace

int atlas_face_cell(const Card& card) {
  const int v = card.card_value, s = card.card_colour;
  if (s >= kSpades && s <= kHearts && v >= kAce && v <= kKing) return 13 * s + (v - 1);
  if (s >= kBlackJoker && s <= kBlueJoker && v == kJoker) return 52 + (s - kBlackJoker);
  return 0;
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

void create_cards_surface(Game& g) {
  Draw& d = g.draw;
  Window& w = *g.window;
  const Metrics m = metrics(g);
  if (w.sprite_cards != kNoImage) d.image_free(w.sprite_cards);
  w.sprite_cards = kNoImage;

  // The cards are drawn at a multiple of their size and then scaled down, so that rounded
  // corners and pips come out smooth: the shapes themselves are not anti-aliased.
  const int width = atlas_width(m.CW), height = atlas_height(m.CH);
  const ImageId large = d.target_create(kAtlasSupersample * width, kAtlasSupersample * height);
  d.target_set(large);
  d.clear(kBlack, 0);
  d.transform_identity();
  d.transform_scale(kAtlasSupersample, kAtlasSupersample);
  for (int cell = 0; cell < kFirstBackCell + kBackDesigns; ++cell) {
    const AtlasCell c = atlas_cell_origin(cell, m.CW, m.CH);
    const double x = c.x + kCellMargin, y = c.y + kCellMargin;
    if (cell < 52)
      draw_card(g, x, y, cell / 13, cell % 13 + 1, -1);
    else if (cell < kFirstBackCell)
      draw_card(g, x, y, kBlackJoker + (cell - 52), kJoker, -1);
    else
      draw_card(g, x, y, 0, 0, cell - kFirstBackCell);
  }
  d.transform_identity();

  const ImageId target = d.target_create(width, height);
  d.target_set(target);
  d.clear(kBlack, 0);
  const ImageId drawn = d.target_to_image(large);
  // Filtered at exactly 1 / 2, every pixel is the mean of its 2 x 2 drawn pixels.
  d.image(drawn, 0, 0, 1.0 / kAtlasSupersample, 1.0 / kAtlasSupersample, 0, kWhite, 1);
  d.image_free(drawn);
  d.target_reset();
  w.sprite_cards = d.target_to_image(target);
}

void draw_card_pos(Game& g, double x, double y, double rotation, const Card& card, bool back,
                   double scale) {
  const Window& w = *g.window;
  if (w.sprite_cards == kNoImage) return;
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
