// SPDX-License-Identifier: GPL-3.0-or-later
// The five back designs: blue dots with the title, red lattice, green sunburst, yin and
// yang, gold suits on a texture.
#include "window/card_backs.h"

#include <cmath>
#include <numbers>

#include "core/game.h"
#include "core/metrics.h"
#include "window/card_draw.h"
#include "window/window_timing.h"

namespace pesten {
namespace {

struct Spot {
  double x, y;
};

// Muted inks that sit together: a navy with softer dots, a deep jade, a cream frame.
constexpr Colour kNavy{28, 48, 104}, kNavyDots{42, 68, 134};
constexpr Colour kYinYangGround{24, 88, 84};
constexpr Colour kFrameColour{222, 204, 150};
constexpr double kFrameInset = 3;     // × S, from the image's edge to the frame
constexpr double kYinYangMargin = 7;  // × S, from the image's side to the symbol
constexpr Colour kGreen{0, 128, 0};
constexpr Colour kTitleTint{224, 224, 224};
constexpr Colour kGold[4] = {{211, 144, 3}, {109, 73, 4}, {220, 187, 82}, {140, 112, 47}};
constexpr double kGlowAlpha = 0.1;
constexpr double kTitleScale = 0.2, kTitleTurn = 5;  // × S, degrees
constexpr double kTitleRows[2] = {0.37, 0.63};       // × h, where each half's letters sit
// Where each half's letters sit from its picture's centre, at scale 1 (as drawn by
// scripts/art/ui.py, shadow included).
constexpr Spot kTitleLetters[2] = {{55.5, 23}, {-52.5, -24}};
constexpr double kSuitFigureScale = 0.4;  // × S

// Lines thin enough to read as a lattice, and as wide on a large window as on a small one
// for its size.
double line_width(double S) {
  return std::max(render::kBackMinLine, render::kBackLineWidth * S);
}

// A thin light frame inside the image's edge, as printed backs have.
void inner_frame(Draw& d, int w, int h, double S) {
  const double width = line_width(S), inset = kFrameInset * S + width / 2;
  const double x1 = inset, y1 = inset, x2 = w - inset, y2 = h - inset, e = width / 2;
  d.set_colour(kFrameColour);
  d.line(x1 - e, y1, x2 + e, y1, width);
  d.line(x1 - e, y2, x2 + e, y2, width);
  d.line(x1, y1 - e, x1, y2 + e, width);
  d.line(x2, y1 - e, x2, y2 + e, width);
}

// A title half's origin that puts its letters' middle at (x, y): each half's letters sit off
// its picture's centre, so that the two side by side read as one word.
Spot title_origin(double x, double y, Spot letters, double s) {
  const double a = kTitleTurn * std::numbers::pi / 180;
  // Turned counter-clockwise on the screen, where y points down.
  const double dx = letters.x * std::cos(a) + letters.y * std::sin(a);
  const double dy = -letters.x * std::sin(a) + letters.y * std::cos(a);
  return {x - dx * s, y - dy * s};
}

void blue_dots(Game& g, int w, int h) {
  Draw& d = g.draw;
  const double S = card_scale(g);
  d.clear(kNavy, 1);
  d.set_colour(kNavyDots);
  // A grid centred on the card, whole dots only.
  for (int j = 0; j < 8; ++j)
    for (int m = 0; m < 12; ++m)
      d.circle(w / 16.0 + j * w / 8.0, h / 24.0 + m * h / 12.0, h / 40.0, false);
  inner_frame(d, w, h, S);
  const double s = kTitleScale * S;
  // The title's two halves, one above the other, both centred.
  const Spot top = title_origin(w / 2.0, kTitleRows[0] * h, kTitleLetters[0], s);
  const Spot bottom = title_origin(w / 2.0, kTitleRows[1] * h, kTitleLetters[1], s);
  d.sprite(SpriteId::zub, 0, top.x, top.y, s, s, kTitleTurn, kTitleTint, 1);
  d.sprite(SpriteId::zub, 1, bottom.x, bottom.y, s, s, kTitleTurn, kTitleTint, 1);
}

void red_lattice(Game& g, int w, int h) {
  Draw& d = g.draw;
  d.clear(kRed, 1);
  d.set_colour(kWhite);
  const double width = line_width(card_scale(g));
  for (int j = 0; j < 25; ++j) {
    const double t = -2.0 * w + j * w / 8.0;
    d.line(-t, 0, w - t, h, width);
    d.line(w - t, 0, -t, h, width);
  }
}

// The circle, the triangle pointing up and the square, each grown by `grow` all round (a
// negative grow shrinks them): drawn grown in white and shrunk in green, they have outlines
// as wide as the rays.
void shapes(Draw& d, int w, int h, double grow) {
  const double cx = w / 2.0;
  d.circle(cx, h / 2.0, w / 6.0 + grow, false);
  // The triangle grows about its incentre, so that every side moves out by `grow`.
  const double half = w / 6.0, tall = h / 6.0, top = h / 4.0 - h / 12.0;
  const double side = std::hypot(half, tall);
  const double inradius = half * tall / (half + side);
  const double iy = top + tall - inradius, k = (inradius + grow) / inradius;
  d.triangle(cx, iy + (top - iy) * k, cx - half * k, iy + (top + tall - iy) * k, cx + half * k,
             iy + (top + tall - iy) * k, false);
  const double r = w / 7.0 + grow;
  // Rectangles fill whole pixels to their second corner inclusive: one less there.
  d.rectangle(cx - r, 0.75 * h - r, cx + r - 1, 0.75 * h + r - 1, false);
}

void green_sunburst(Game& g, int w, int h) {
  Draw& d = g.draw;
  d.clear(kGreen, 1);
  d.set_colour(kWhite);
  const double width = line_width(card_scale(g));
  for (int k = 0; k < 24; ++k) {
    const double theta = k * 15 * std::numbers::pi / 180;
    d.line(w / 2.0, h / 2.0, w / 2.0 + w * std::sin(theta), h / 2.0 + w * std::cos(theta), width);
  }
  d.set_colour(kWhite);
  shapes(d, w, h, width / 2);
  d.set_colour(kGreen);
  shapes(d, w, h, -width / 2);
}

// Half a disc, the side right of its upright diameter, as a fan of triangles.
void right_half_disc(Draw& d, double cx, double cy, double r) {
  constexpr int kSteps = 48;
  for (int k = 0; k < kSteps; ++k) {
    const double a = std::numbers::pi * (double(k) / kSteps - 0.5);
    const double b = std::numbers::pi * (double(k + 1) / kSteps - 0.5);
    d.triangle(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b),
               cy + r * std::sin(b), false);
  }
}

// The symbol whole, inside the card's margin, on a ground of its own.
void yin_yang(Game& g, int w, int h) {
  Draw& d = g.draw;
  const double S = card_scale(g);
  d.clear(kYinYangGround, 1);
  inner_frame(d, w, h, S);
  const double cx = w / 2.0, cy = h / 2.0;
  const double r = w / 2.0 - kYinYangMargin * S;
  d.set_colour(kFrameColour);
  d.circle(cx, cy, r + line_width(S), false);
  d.set_colour(kBlack);
  d.circle(cx, cy, r, false);
  d.set_colour(kWhite);
  right_half_disc(d, cx, cy, r);
  d.circle(cx, cy - r / 2, r / 2, false);
  d.set_colour(kBlack);
  d.circle(cx, cy + r / 2, r / 2, false);
  d.circle(cx, cy - r / 2, r / 6, false);
  d.set_colour(kWhite);
  d.circle(cx, cy + r / 2, r / 6, false);
}

// The four suits round the centre, each with its base towards it. `glow` draws them plain
// in the current colour; otherwise in gold.
void suit_figure(Game& g, int w, int h, double dx, double dy, bool glow) {
  struct Placed {
    int suit;
    double y;  // × h
    double turn;
  };
  static constexpr Placed kFigure[] = {
      {kSpades, 0.45, 0}, {kHearts, 0.5, 90}, {kClubs, 0.55, 180}, {kDiamonds, 0.5, 270}};
  Draw& d = g.draw;
  const double s = kSuitFigureScale * card_scale(g);
  for (const Placed& p : kFigure) {
    const Colour keep = d.colour();
    const std::string glyph = get_card_colour(g, p.suit);
    d.set_colour(keep);
    const double x = w / 2.0 + dx, y = p.y * h + dy;
    if (glow)
      d.text(x, y, glyph, s, s, p.turn);
    else
      d.text_gradient(x, y, glyph, s, s, p.turn, kGold[0], kGold[1], kGold[2], kGold[3], 1);
  }
}

void gold_suits(Game& g, int w, int h) {
  Draw& d = g.draw;
  d.sprite_tiled(SpriteId::background_back_texture, 1);
  d.set_font(FontId::ace);
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::bottom);
  d.set_colour(kYellow);
  d.set_alpha(kGlowAlpha);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) suit_figure(g, w, h, dx, dy, true);
  d.set_alpha(1);
  suit_figure(g, w, h, 0, 0, false);
}

// Lines, discs and the title are drawn 2^halvings times larger and halved that many times;
// the gold suits are drawn as they are, since their texture tiles the target's own pixels
// and their glyphs come smooth already.
int halvings(int design) {
  return design == 4 ? 0 : render::kBackHalvings;
}

}  // namespace

BackSize back_image_size(const Metrics& m) {
  const int border = 2 * static_cast<int>(std::floor(render::kBackInset * m.S));
  return {m.CW - border, m.CH - border};
}

void draw_back_design(Game& g, int design, int w, int h) {
  Draw& d = g.draw;
  d.set_blend(Blend::normal);
  d.set_colour_write(true, true, true, true);
  d.set_alpha(1);
  switch (design) {
    case 0:
      blue_dots(g, w, h);
      break;
    case 1:
      red_lattice(g, w, h);
      break;
    case 2:
      green_sunburst(g, w, h);
      break;
    case 3:
      yin_yang(g, w, h);
      break;
    case 4:
      gold_suits(g, w, h);
      break;
  }
  d.set_alpha(1);
}

std::vector<SpriteUse> back_sprites(const Game& g, int design) {
  if (design != 0) return {};
  // Drawn with the stages' scale on top of their own.
  const double s = kTitleScale * card_scale(g) * (1 << halvings(design));
  return {{SpriteId::zub, 0, s}, {SpriteId::zub, 1, s}};
}

BackStages reserve_back_image(Game& g, int design, BackSize size) {
  Draw& d = g.draw;
  const int n = halvings(design);
  BackStages stages{{}, size};
  ImageId target = d.target_create(size.w << n, size.h << n);
  for (int step = n - 1; step >= 0; --step) {
    stages.images.push_back(d.target_to_image(target));
    target = d.target_create(size.w << step, size.h << step);
  }
  stages.images.push_back(d.target_to_image(target));
  return stages;
}

void draw_back_stages(Game& g, int design, const BackStages& stages) {
  Draw& d = g.draw;
  const std::vector<ImageId>& images = stages.images;
  const int k = 1 << (static_cast<int>(images.size()) - 1);
  d.target_set(images.front());
  d.transform_identity();
  d.transform_scale(k, k);
  draw_back_design(g, design, stages.size.w, stages.size.h);
  d.transform_identity();
  // Halved at exactly 1 / 2, every pixel is the mean of its 2 x 2 drawn pixels.
  for (std::size_t i = 1; i < images.size(); ++i) {
    d.target_set(images[i]);
    d.set_blend(Blend::normal);
    d.image(images[i - 1], 0, 0, 0.5, 0.5, 0, kWhite, 1);
    d.image_free(images[i - 1]);
  }
  d.target_reset();
}

ImageId make_back_image(Game& g, int design, BackSize size) {
  const BackStages stages = reserve_back_image(g, design, size);
  draw_back_stages(g, design, stages);
  return stages.images.back();
}

}  // namespace pesten
