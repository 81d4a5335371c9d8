// SPDX-License-Identifier: GPL-3.0-or-later
// One card drawn at its body's top-left: halo, body, then a face or a back, then shading.
#include "window/card_face.h"

#include <array>
#include <optional>
#include <vector>

#include "core/game.h"
#include "core/metrics.h"
#include "values/card_names.h"
#include "window/card_draw.h"
#include "window/window.h"
#include "window/window_timing.h"

namespace pesten {
namespace {

using namespace render;

// Draws a card in four layers that share one position and the sizes in metrics: the blank body,
// the marks, the picture, then the shading. The blank is the one layer that writes alpha; the
// later ones switch alpha writing off and turn the whole colour mask on again before they return.
// A back skips the marks and takes its picture from the window's deck images, while a face gets
// corner indices, then pips or a court or joker picture according to its value. Suit colours pass
// through the drawing state: get_card_colour both returns the glyph and sets the colour that the
// next text uses.
struct Pip {
  double p, q;  // fractions of the body's width and height
};

// Pip centres from a grid: columns at w/3, w/2 and 2w/3; rows at quarters, thirds, eighths
// or twelfths of the height, with only the listed cells kept.
const std::vector<Pip>& pips_of(int value) {
  // Indexed by card value, with an empty entry at 0 so that no offset is needed; entry n holds n
  // centres. On a body 120 wide and 180 high, the first pip of value 2, {1/2, 1/3}, lands at (60,
  // 60) from the top-left.
  static const std::array<std::vector<Pip>, 11> kPips = {{
      {},
      {{1. / 2, 1. / 2}},
      {{1. / 2, 1. / 3}, {1. / 2, 2. / 3}},
      {{1. / 2, 1. / 4}, {1. / 2, 1. / 2}, {1. / 2, 3. / 4}},
      {{1. / 3, 1. / 4}, {1. / 3, 3. / 4}, {2. / 3, 1. / 4}, {2. / 3, 3. / 4}},
      {{1. / 3, 1. / 4}, {1. / 3, 3. / 4}, {2. / 3, 1. / 4}, {2. / 3, 3. / 4}, {1. / 2, 1. / 2}},
      {{1. / 3, 1. / 4},
       {1. / 3, 1. / 2},
       {1. / 3, 3. / 4},
       {2. / 3, 1. / 4},
       {2. / 3, 1. / 2},
       {2. / 3, 3. / 4}},
      {{1. / 3, 1. / 4},
       {1. / 3, 1. / 2},
       {1. / 3, 3. / 4},
       {2. / 3, 1. / 4},
       {2. / 3, 1. / 2},
       {2. / 3, 3. / 4},
       {1. / 2, 5. / 8}},
      {{1. / 3, 1. / 4},
       {1. / 3, 1. / 2},
       {1. / 3, 3. / 4},
       {2. / 3, 1. / 4},
       {2. / 3, 1. / 2},
       {2. / 3, 3. / 4},
       {1. / 2, 3. / 8},
       {1. / 2, 5. / 8}},
      {{1. / 3, 1. / 4},
       {1. / 3, 5. / 12},
       {1. / 3, 7. / 12},
       {1. / 3, 3. / 4},
       {2. / 3, 1. / 4},
       {2. / 3, 5. / 12},
       {2. / 3, 7. / 12},
       {2. / 3, 3. / 4},
       {1. / 2, 1. / 2}},
      {{1. / 3, 1. / 4},
       {1. / 3, 5. / 12},
       {1. / 3, 7. / 12},
       {1. / 3, 3. / 4},
       {2. / 3, 1. / 4},
       {2. / 3, 5. / 12},
       {2. / 3, 7. / 12},
       {2. / 3, 3. / 4},
       {1. / 2, 1. / 3},
       {1. / 2, 2. / 3}},
  }};
  static const std::vector<Pip> kNone;
  // Values outside 1..10 get the empty list, so draw_pips can be called for them and draws
  // nothing.
  return value >= 1 && value <= 10 ? kPips[value] : kNone;
}

// A text at `scale` × S anchored at (x, y), and again turned half round about (rx, ry), so
// that it reads upside down from the opposite corner.
void corner_text(Draw& d, const std::string& s, double xscale, double yscale, double x, double y,
                 double rx, double ry) {
  d.text(x, y, s, xscale, yscale, 0);
  // The half turn also reverses the alignment, so the same left and top anchor works inwards from
  // the right and bottom edges.
  d.text(rx, ry, s, xscale, yscale, 180);
}

// Writes the index at the top-left and, turned, at the bottom-right; r and b are the body's last
// column and row. Font and alignment are set here because draw_pips leaves others behind.
void draw_corner_index(Game& g, double x, double y, double r, double b, int colour, int value) {
  Draw& d = g.draw;
  const double S = card_scale(g);
  // Needed for a joker too, although its glyph goes unused: this call sets the colour in which the
  // letters are drawn.
  const std::string glyph = get_card_colour(g, colour);
  d.set_font(FontId::cards);
  d.set_halign(HAlign::left);
  d.set_valign(VAlign::top);
  if (value == kJoker) {
    static const char* const kLetters[] = {"J", "O", "K", "E", "R"};
    for (int k = 0; k < 5; ++k) {
      // Each letter stands one step below the last, while the turned copy climbs from the bottom
      // by the same distance, so the word reads downwards from either end of the card.
      const double dy = (kLabelInset + kJokerLetterStep * k) * S;
      corner_text(d, kLetters[k], kJokerLetterScale * S, kJokerLetterScale * S, x + kLabelInset * S,
                  y + dy, r - kLabelInset * S, b - dy);
    }
    return;
  }
  const std::string label = get_card_value(g, value);
  // Only the width is squeezed, so a label such as "10" keeps the height of the single characters.
  const double squeeze = label.size() > 1 ? kTwoDigitSqueeze : 1;
  corner_text(d, label, squeeze * kLabelScale * S, kLabelScale * S, x + kLabelInset * S,
              y + kLabelInset * S, r - kLabelInset * S, b - kLabelInset * S);
  corner_text(d, glyph, kIndexGlyphScale * S, kIndexGlyphScale * S, x + kIndexGlyphX * S,
              y + kIndexGlyphY * S, r - kIndexGlyphX * S, b - kIndexGlyphY * S);
}

void draw_pips(Game& g, double x, double y, int colour, int value) {
  Draw& d = g.draw;
  const Metrics m = metrics(g);
  const std::string glyph = get_card_colour(g, colour);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font(value == kAce ? FontId::ace : FontId::cards);
  // Nines and tens have four rows in their outer columns instead of at most three, so their pips
  // are drawn smaller.
  const double scale = (value >= 9 ? kSmallPipScale : kPipScale) * m.S;
  for (const Pip& pip : pips_of(value))
    d.text(x + pip.p * m.CW, y + pip.q * m.CH, glyph, scale, scale, 0);
}

}  // namespace

// Callers must draw their text before anything else changes the colour. An unknown suit returns
// "X" and leaves the colour as it was.
std::string get_card_colour(Game& g, int colour) {
  // With no window the two-colour scheme applies.
  const bool four = g.window && g.window->four_colours == 1;
  switch (colour) {
    case kSpades:
      g.draw.set_colour(kBlack);
      return "\u2660";
    case kClubs:
      g.draw.set_colour(four ? kFourColourClubs : kBlack);
      return "\u2663";
    case kDiamonds:
      g.draw.set_colour(four ? kFourColourDiamonds : kRed);
      return "\u2666";
    case kHearts:
      g.draw.set_colour(kRed);
      return "\u2665";
    case kBlackJoker:
      g.draw.set_colour(kBlack);
      break;
    case kRedJoker:
      g.draw.set_colour(kRed);
      break;
    case kBlueJoker:
      g.draw.set_colour(four ? kFourColourBlueJoker : kBlue);
      break;
  }
  return "X";
}

std::string get_card_value(const Game& g, int value) {
  return rank_letter(value, card_letters(g));
}

CardLetters card_letters(const Game& g) {
  return g.window && g.window->english_letters ? CardLetters::english : CardLetters::language;
}

// The order of this list fixes the order of the letters in the result.
std::string face_letters(const Game& g) {
  std::string s;
  for (int value : {kAce, kJack, kQueen, kKing}) s += get_card_value(g, value);
  return s;
}

void draw_card_blank(Game& g, double x, double y) {
  Draw& d = g.draw;
  const Metrics m = metrics(g);
  // The rectangle's far edges are inclusive: a body 100 wide at x = 10 ends at 109.
  const double r = x + m.CW - 1, b = y + m.CH - 1;
  const double radius = kCornerRadius * m.S;

  // Halo and body decide the card's alpha once and for all.
  d.set_blend(Blend::normal);
  d.set_colour_write(true, true, true, true);
  d.set_colour(kBlack);
  d.set_alpha(kHaloAlpha);
  // Layer i reaches i pixels beyond the body, so the layers overlap most near the card and the
  // halo fades outwards: a pixel two outside a straight edge is covered by layer 2 and those above
  // it, but not by 0 or 1.
  for (int i = 0; i < kHaloLayers; ++i) d.round_rect(x - i, y - i, r + i, b + i, radius, false);
  d.set_alpha(1);
  // Painted opaque over the halo layers, which cover the body too, so that the body's alpha is
  // full before the white goes on.
  d.round_rect(x, y, r, b, radius, false);

  // The white changes colour only, leaving the alpha just laid down by the black shape of the same
  // outline.
  d.set_colour_write(true, true, true, false);
  d.set_colour(kWhite);
  d.round_rect(x, y, r, b, radius, false);
  d.set_colour_write(true, true, true, true);
}

void draw_card_marks(Game& g, double x, double y, int colour, int value, int back) {
  draw_card_marks_part(g, x, y, colour, value, back, FaceMarks::index);
  draw_card_marks_part(g, x, y, colour, value, back, FaceMarks::pips);
}

void draw_card_marks_part(Game& g, double x, double y, int colour, int value, int back,
                          FaceMarks part) {
  // Returning before any state is touched means a back needs no colour mask restored.
  if (back >= 0) return;
  Draw& d = g.draw;
  const Metrics m = metrics(g);
  // Everything on the body paints colour only, so nothing can change the card's outline.
  d.set_blend(Blend::normal);
  d.set_colour_write(true, true, true, false);
  d.set_alpha(1);
  if (part == FaceMarks::index)
    draw_corner_index(g, x, y, x + m.CW - 1, y + m.CH - 1, colour, value);
  else
    draw_pips(g, x, y, colour, value);
  d.set_colour_write(true, true, true, true);
}

// Gives a sprite only for jack to king in the four suits and for the three jokers; any other
// pairing of value and suit yields none. Scale follows the card, so the picture keeps its
// proportion at each window size.
std::optional<SpriteUse> face_picture(const Game& g, int colour, int value) {
  const double S = card_scale(g);
  if (value >= kJack && value <= kKing && colour >= kSpades && colour <= kHearts) {
    static constexpr SpriteId kCourt[] = {SpriteId::jack, SpriteId::queen, SpriteId::king};
    const bool four = g.window->four_colours == 1 && (colour == kClubs || colour == kDiamonds);
    // Clubs take the first of the four-colour frames and diamonds the one kDiamonds - kClubs
    // further on; otherwise the suit's own number is the frame. The sheets must therefore keep the
    // order of the suit constants.
    const int frame = four ? kFourColourCourtFrame + colour - kClubs : colour;
    return SpriteUse{kCourt[value - kJack], frame, kCourtScale * S};
  }
  if (value == kJoker && colour >= kBlackJoker && colour <= kBlueJoker) {
    const bool violet = g.window && g.window->four_colours == 1 && colour == kBlueJoker;
    // Joker frames count from the black joker as 0, except that the blue one has a separate frame
    // under four colours.
    return SpriteUse{SpriteId::joker, violet ? kFourColourBlueJokerFrame : colour - kBlackJoker,
                     kJokerScale * S};
  }
  return std::nullopt;
}

void draw_card_picture(Game& g, double x, double y, int colour, int value, int back) {
  Draw& d = g.draw;
  const Metrics m = metrics(g);
  d.set_blend(Blend::normal);
  d.set_colour_write(true, true, true, false);
  d.set_alpha(1);
  const double cx = x + m.CW / 2.0, cy = y + m.CH / 2.0;
  if (back >= 0) {
    // The upper bound keeps an unknown design from indexing past the deck images.
    const ImageId image = back < kBackDesigns ? g.window->sprite_deck[back] : kNoImage;
    // While a design has no image yet, the back stays a plain white body.
    if (image != kNoImage && d.image_exists(image))
      d.image(image, x + kBackInset * m.S, y + kBackInset * m.S, 1, 1, 0, kWhite, 1);
  } else if (const std::optional<SpriteUse> p = face_picture(g, colour, value)) {
    d.sprite(p->sprite, p->frame, cx, cy, p->scale, p->scale, 0, kWhite, 1);
  }
  d.set_colour_write(true, true, true, true);
}

void draw_card_shading(Game& g, double x, double y) {
  Draw& d = g.draw;
  const Metrics m = metrics(g);
  d.set_colour_write(true, true, true, false);
  // Subtracting darkens whatever is already there, so marks and picture are shaded along with the
  // white. The blend mode is set back afterwards, as later drawing would otherwise subtract too.
  d.set_blend(Blend::subtractive);
  d.round_rect_gradient(x, y, x + m.CW - 1, y + m.CH - 1, kCornerRadius * m.S, kShadeCentre,
                        kShadeEdge);
  d.set_blend(Blend::normal);
  d.set_colour_write(true, true, true, true);
}

// The order matters: the blank would cover anything drawn before it, and the shading has to come
// last to reach the finished face or back.
void draw_card(Game& g, double x, double y, int colour, int value, int back) {
  draw_card_blank(g, x, y);
  draw_card_marks(g, x, y, colour, value, back);
  draw_card_picture(g, x, y, colour, value, back);
  draw_card_shading(g, x, y);
}

}  // namespace pesten
