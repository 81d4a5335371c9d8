// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites, runtime images and text: textured quads placed at a point, scaled, turned about
// that point, then taken through the world transform.
#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_draw.h"
#include "platform/sprites.h"

namespace pesten {
namespace {

// Each channel moves the fraction t of the way from a to b. The difference is taken as int, so a
// falling channel works too: 200 to 100 at t 0.25 gives 175.
SDL_Color mix(SDL_Color a, SDL_Color b, double t) {
  auto m = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

}  // namespace

// Measured on frame 0, unscaled, whereas drawing uses the size of the very frame drawn.
double SdlDraw::sprite_width(SpriteId s) const {
  return sprites_->size(s, 0).first;
}
double SdlDraw::sprite_height(SpriteId s) const {
  return sprites_->size(s, 0).second;
}

// Draws a region given in sprite units so that the sprite's point (origin_x, origin_y) lands at
// (x, y). sprite and sprite_part differ only in the region and origin they pass.
void SdlDraw::draw_sprite_region(SpriteId s, int frame, double left, double top, double w, double h,
                                 double x, double y, double xscale, double yscale, double degrees,
                                 double origin_x, double origin_y, Colour tint, double alpha) {
  const auto [sw, sh] = sprites_->size(s, frame);
  // Leaving here on an empty size also keeps the divisions for kx and ky below from dividing by
  // zero.
  if (sw <= 0 || sh <= 0 || discard_) return;
  // Rasterized at the size it lands on the target, so it is never magnified.
  const double raster = std::max(std::abs(xscale) * m_.scale_x(), std::abs(yscale) * m_.scale_y());
  const CachedTexture* t = sprites_->raster(s, frame, raster);
  if (!t) return;
  left = std::max(0.0, left), top = std::max(0.0, top);
  // On a sprite 64 wide, a region from 50 with width 20 is cut to 14. The origin stays as passed,
  // so what is left keeps its place and is not stretched.
  w = std::min(w, sw - left), h = std::min(h, sh - top);
  if (w <= 0 || h <= 0) return;
  // Texels per sprite unit: a sprite 64 wide rasterized to 96 texels gives 1.5, so a left of 10
  // reads from texel 15.
  const double kx = t->content_w / sw, ky = t->content_h / sh;
  // Offsets from the origin, scaled before place turns them. A negative scale mirrors about the
  // origin: 0 to 64 with origin 32 and xscale -1 runs from 32 to -32.
  const double lx0 = (left - origin_x) * xscale, lx1 = (left + w - origin_x) * xscale;
  const double ly0 = (top - origin_y) * yscale, ly1 = (top + h - origin_y) * yscale;
  const Point corners[4] = {place(x, y, degrees, lx0, ly0), place(x, y, degrees, lx1, ly0),
                            place(x, y, degrees, lx1, ly1), place(x, y, degrees, lx0, ly1)};
  const SDL_Color c = vertex_colour(tint, alpha);
  const SDL_Color colours[4] = {c, c, c, c};
  textured_quad(t->texture, t->version, t->w, t->h, left * kx, top * ky, (left + w) * kx,
                (top + h) * ky, corners, colours);
}

void SdlDraw::sprite(SpriteId s, int frame, double x, double y, double xscale, double yscale,
                     double degrees, Colour tint, double alpha) {
  const auto [w, h] = sprites_->size(s, frame);
  const SpriteInfo& info = sprite_info(s);
  // The sprite's origin is stored as a fraction of its size: 0.5 on a frame 64 wide is 32.
  draw_sprite_region(s, frame, 0, 0, w, h, x, y, xscale, yscale, degrees, info.origin_x * w,
                     info.origin_y * h, tint, alpha);
}

void SdlDraw::sprite_part(SpriteId s, int frame, double left, double top, double w, double h,
                          double x, double y, double xscale, double yscale, Colour tint,
                          double alpha) {
  // Passing left and top as the origin puts the region's own top-left corner at (x, y).
  draw_sprite_region(s, frame, left, top, w, h, x, y, xscale, yscale, 0, left, top, tint, alpha);
}

void SdlDraw::sprite_tiled(SpriteId s, double alpha) {
  const auto [w, h] = sprites_->size(s, 0);
  if (w <= 0 || h <= 0 || discard_) return;
  const CachedTexture* t = sprites_->raster(s, 0, 1);
  if (!t) return;
  // Tiles cover the target itself, whatever the transform says.
  const Affine saved = m_;
  // No return may come between here and the restore at the end, or later drawing would lose its
  // transform.
  m_ = Affine{};
  const SDL_Color c = vertex_colour(kWhite, alpha);
  // Fractions of the texture, not the texels textured_quad takes, since this mesh is built by
  // hand. They stop where the content ends, which need not be the texture's edge.
  const double u = t->content_w / t->w, v = t->content_h / t->h;
  Mesh& m = scratch();
  // Each tile placed from its row and column: a sum of fractional sizes would drift.
  for (int row = 0; row * h < target_h(); ++row) {
    // A tile is placed as long as its left edge lies inside the target: tiles 500 wide on a target
    // 1920 wide make four columns, reaching 2000.
    for (int col = 0; col * w < target_w(); ++col) {
      const double tx = col * w, ty = row * h;
      const int i = m.add({tx, ty}, c, 0, 0);
      m.add({tx + w, ty}, c, u, 0);
      m.add({tx + w, ty + h}, c, u, v);
      m.add({tx, ty + h}, c, 0, v);
      m.quad(i, i + 1, i + 2, i + 3);
    }
  }
  // The tiles reach past the target's edges: drawn opaque, they hide all that lies below.
  const bool exact =
      t->content_w == w && t->content_h == h && w == std::floor(w) && h == std::floor(h);
  // Exact needs one texel per pixel and whole tile sizes: a tile 64.5 wide would put the second
  // column half a pixel off the texels.
  submit(m, t->texture, t->version, {.opaque = t->opaque, .covers = true, .exact = exact});
  m_ = saved;
}

void SdlDraw::image(ImageId id, double x, double y, double xscale, double yscale, double degrees,
                    Colour tint, double alpha) {
  // An image cannot be read while it is being drawn into. The test comes before ready, which may
  // make and clear a texture.
  if (id == state_.target) return;
  Image* found = ready(id);
  if (!found) return;
  const Image& im = *found;
  const double w = im.w * xscale, h = im.h * yscale;
  const Point corners[4] = {place(x, y, degrees, 0, 0), place(x, y, degrees, w, 0),
                            place(x, y, degrees, w, h), place(x, y, degrees, 0, h)};
  const SDL_Color c = vertex_colour(tint, alpha);
  const SDL_Color colours[4] = {c, c, c, c};
  // The region is the image's w x h but the texture's size is tw x th: an aid 300 wide in a
  // texture 512 wide shows its first 300 texels only.
  textured_quad(im.texture, im.version, im.tw, im.th, 0, 0, im.w, im.h, corners, colours);
}

void SdlDraw::image_part(ImageId id, double left, double top, double w, double h, double x,
                         double y, double xscale, double yscale, Colour tint, double alpha) {
  if (id == state_.target) return;
  Image* found = ready(id);
  if (!found) return;
  const Image& im = *found;
  // Only the part that lies inside the image is drawn, where it would have been.
  const double l = std::max(left, 0.0), t = std::max(top, 0.0);
  // The right edge is measured from the unclipped left: left -10 and width 50 give texels 0 to 40,
  // and x0 then moves right by 10 times xscale.
  const double r = std::min(left + w, double(im.w)), b = std::min(top + h, double(im.h));
  if (r <= l || b <= t) return;
  const double x0 = x + (l - left) * xscale, x1 = x + (r - left) * xscale;
  const double y0 = y + (t - top) * yscale, y1 = y + (b - top) * yscale;
  const Point corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const SDL_Color c = vertex_colour(tint, alpha);
  const SDL_Color colours[4] = {c, c, c, c};
  textured_quad(im.texture, im.version, im.tw, im.th, l, t, r, b, corners, colours);
}

// Lays the lines out in raster pixels around the anchor, then scales, turns and draws them. Two
// passes are needed because the corner colours depend on the width of the whole block.
void SdlDraw::draw_text(double x, double y, const std::vector<std::string>& lines, double xscale,
                        double yscale, double degrees, const SDL_Color corners[4]) {
  if (discard_ || (lines.size() == 1 && lines[0].empty())) return;
  const int design = SdlText::design_size(state_.font);
  const double drawn = std::max(std::abs(xscale) * m_.scale_x(), std::abs(yscale) * m_.scale_y());
  // Written as a negation so that a NaN is dropped along with zero, before lround sees it.
  if (!(drawn > 0)) return;
  // Rasterized at the whole pixel size nearest to the drawn one; the quad makes up the rest.
  const int px = std::clamp(static_cast<int>(std::lround(design * drawn)), 1, 1000);
  // Drawing units per raster pixel: design 24 at xscale 1.3 under no transform wants 31.2, is
  // rasterized at 31, and fx is about 1.006. The sign of the scale survives, so text can be
  // mirrored.
  const double fx = xscale * design / px, fy = yscale * design / px;
  const double skip = text_->line_skip(state_.font, px);

  // The textures are held by pointer until the second loop, so those of earlier lines must outlive
  // the later calls to line.
  struct Placed {
    const CachedTexture* t;
    double x0, y0;  // in raster pixels from the anchor
  };
  std::vector<Placed> placed;
  const double block_h = skip * lines.size();
  // Three lines with a skip of 30 make a block of 90, which starts at 0, -45 or -90.
  const double top = state_.valign == VAlign::top      ? 0
                     : state_.valign == VAlign::middle ? -block_h / 2
                                                       : -block_h;
  double left_edge = 0, right_edge = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const CachedTexture* t = text_->line(state_.font, px, lines[i]);
    // A line without a texture still takes up its height, as the row comes from i and not from the
    // number placed.
    if (!t) continue;
    const double w = t->w;
    const double x0 = state_.halign == HAlign::left     ? 0
                      : state_.halign == HAlign::center ? -w / 2
                                                        : -w;
    if (placed.empty()) left_edge = x0, right_edge = x0 + w;
    left_edge = std::min(left_edge, x0), right_edge = std::max(right_edge, x0 + w);
    placed.push_back({t, x0, top + skip * i});
  }
  // Corner colours spread over the whole block, top-left, top-right, bottom-right, bottom-left.
  auto colour_at = [&](double px_x, double px_y) {
    const double u = right_edge > left_edge ? (px_x - left_edge) / (right_edge - left_edge) : 0;
    const double v = block_h > 0 ? (px_y - top) / block_h : 0;
    // The corners run clockwise, hence 3 before 2 along the bottom edge.
    return mix(mix(corners[0], corners[1], u), mix(corners[3], corners[2], u), v);
  };
  for (const Placed& p : placed) {
    const double xs[2] = {p.x0, p.x0 + p.t->w}, ys[2] = {p.y0, p.y0 + p.t->h};
    const int order[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Point quad[4];
    SDL_Color colours[4];
    for (int k = 0; k < 4; ++k) {
      const double qx = xs[order[k][0]], qy = ys[order[k][1]];
      // Scaled back to drawing units first, then turned about (x, y), so all lines turn as one
      // block.
      quad[k] = place(x, y, degrees, qx * fx, qy * fy);
      colours[k] = colour_at(qx, qy);
    }
    textured_quad(p.t->texture, p.t->version, p.t->w, p.t->h, 0, 0, p.t->w, p.t->h, quad, colours);
  }
}

void SdlDraw::text(double x, double y, const std::string& s, double xscale, double yscale,
                   double degrees) {
  const SDL_Color c = vertex_colour(state_.colour, state_.alpha);
  const SDL_Color corners[4] = {c, c, c, c};
  draw_text(x, y, split_lines(s), xscale, yscale, degrees, corners);
}

// The string goes in as a single line, without split_lines, to match line_width.
void SdlDraw::text_line(double x, double y, const std::string& s, double xscale, double yscale,
                        double degrees) {
  const SDL_Color c = vertex_colour(state_.colour, state_.alpha);
  const SDL_Color corners[4] = {c, c, c, c};
  draw_text(x, y, {s}, xscale, yscale, degrees, corners);
}

// Font and alignment come from the state, but colour and opacity from the arguments alone.
void SdlDraw::text_gradient(double x, double y, const std::string& s, double xscale, double yscale,
                            double degrees, Colour c1, Colour c2, Colour c3, Colour c4,
                            double alpha) {
  const SDL_Color corners[4] = {vertex_colour(c1, alpha), vertex_colour(c2, alpha),
                                vertex_colour(c3, alpha), vertex_colour(c4, alpha)};
  draw_text(x, y, split_lines(s), xscale, yscale, degrees, corners);
}

// The widest line at the font's design size; neither the transform nor a text scale enters.
double SdlDraw::string_width(const std::string& s) const {
  double widest = 0;
  for (const std::string& line : split_lines(s))
    widest =
        std::max(widest, text_->line_width(state_.font, SdlText::design_size(state_.font), line));
  return widest;
}

double SdlDraw::line_width(const std::string& s) const {
  return text_->line_width(state_.font, SdlText::design_size(state_.font), s);
}

// The same sum as the block height in draw_text, at design size: three lines with a skip of 30
// give 90.
double SdlDraw::string_height(const std::string& s) const {
  return split_lines(s).size() * text_->line_skip(state_.font, SdlText::design_size(state_.font));
}

}  // namespace pesten
