// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/drawn_items.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/utf8.h"

namespace pesten::testing {
namespace {

// Turns recorded drawing calls into boxes and corners in window pixels, then finds which readable
// things were drawn over. drawn_items() works out each call's corners with the call's transform,
// and Corners::into() stores them with their bounds. coverings() takes that list in drawing order
// and compares each item with the earlier ones of its layer through items_meet(), so the order of
// the list must not change between the two. A veil starts a new layer.
constexpr double kSeen = 0.05;  // an alpha below this is faded out
constexpr int kCardMargin = 4;  // the body's offset inside the copied cell

// Corners in order round a box; a triangle repeats its last.
struct Corners {
  Corner at[4];
  int n = 0;
  void add(const DrawCall& c, double x, double y) {
    const double* t = c.transform;
    // The corner is stored after the call's transform, so whatever is added here must still be in
    // the call's own coordinates. A fifth corner would overwrite the fourth.
    at[std::min(n++, 3)] = {t[0] * x + t[2] * y + t[4], t[1] * x + t[3] * y + t[5]};
  }
  void add_rect(const DrawCall& c, double x1, double y1, double x2, double y2) {
    add(c, x1, y1), add(c, x2, y1), add(c, x2, y2), add(c, x1, y2);
  }
  void into(DrawnItem& it) {
    // A triangle has n = 3, so its fourth corner copies the third. At least one corner must have
    // been added, as at[n - 1] is read.
    for (int i = n; i < 4; ++i) at[i] = at[n - 1];
    Rect box{1e18, 1e18, -1e18, -1e18};
    for (int i = 0; i < 4; ++i) {
      it.quad[i] = at[i];
      box = {std::min(box.x1, at[i].x), std::min(box.y1, at[i].y), std::max(box.x2, at[i].x),
             std::max(box.y2, at[i].y)};
    }
    it.box = box;
  }
};

bool is_sign(const DrawnItem& it) {
  // Characters are counted after decoding, so a sign of several bytes still counts as one.
  return it.kind == Drawn::text && utf8_decode(it.text).size() == 1;
}

// A picture of size w x h drawn at (x, y) with its origin at (ox, oy), scaled and turned
// counter-clockwise about the origin.
Corners placed(const DrawCall& c, double x, double y, double w, double h, double ox, double oy,
               double xs, double ys, double degrees) {
  const double r = degrees * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
  Corners k;
  for (const auto& [px, py] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
    const double dx = (px - ox) * xs, dy = (py - oy) * ys;
    // y grows downwards, so the sine is subtracted from y: at 90 degrees a point 10 to the right
    // of the origin lands 10 above it.
    k.add(c, x + dx * cs + dy * sn, y - dx * sn + dy * cs);
  }
  return k;
}

// A text's corners in order round its box.
Corners text_corners(const DrawCall& c, const Measure& m, double* line) {
  // A "text" call has its font and alignment among its arguments; a gradient text uses the info
  // font and the call's own alignment fields.
  const bool plain = c.name == "text";
  const FontId font = plain ? FontId(int(c.args[5])) : FontId::info;
  const double* t = c.transform;
  // The lengths of the transformed unit vectors: they scale the text's width and height, whatever
  // turn the transform holds.
  const double sx = std::hypot(t[0], t[1]), sy = std::hypot(t[2], t[3]);
  std::size_t lines = 1;
  // Each "#" breaks the line, so "a#b" is two lines high, unless the call is a one-line text.
  if (!c.one_line) lines += std::size_t(std::count(c.text.begin(), c.text.end(), '#'));
  const double skip = m.line_skip(font) * std::abs(c.args[3]) * sy;
  if (line) *line = skip;
  const double w = m.text_width(font, c.text, c.one_line) * std::abs(c.args[2]) * sx;
  const double h = skip * double(lines);
  const HAlign ha = plain ? HAlign(int(c.args[6])) : c.halign;
  const VAlign va = plain ? VAlign(int(c.args[7])) : c.valign;
  // The box's left edge relative to the anchor: a centred text 100 wide runs from -50 to 50.
  const double ax = ha == HAlign::center ? -w / 2 : ha == HAlign::right ? -w : 0;
  const double ay = va == VAlign::middle ? -h / 2 : va == VAlign::bottom ? -h : 0;
  const double r = c.args[4] * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
  const double ox = t[0] * c.args[0] + t[2] * c.args[1] + t[4];
  const double oy = t[1] * c.args[0] + t[3] * c.args[1] + t[5];
  Corners k;
  // These corners are already in window pixels, so they are written straight into the array: add()
  // would apply the transform a second time.
  for (const auto& [dx, dy] : {std::pair{ax, ay}, {ax + w, ay}, {ax + w, ay + h}, {ax, ay + h}})
    k.at[k.n++] = {ox + dx * cs + dy * sn, oy - dx * sn + dy * cs};
  return k;
}

// How far two convex quads reach into each other, the least over the sides of both: above 0
// they overlap.
double depth(const Corner* a, const Corner* b) {
  // Both quads are projected on the normal of each side, and the smallest overlap of the two
  // ranges is kept. Squares at x 0 to 10 and 8 to 18, level with each other, overlap by 2 along x
  // and 10 along y, which gives 2. A gap along one normal makes the result negative.
  double least = 1e18;
  for (const Corner* q : {a, b})
    for (int i = 0; i < 4; ++i) {
      const Corner p = q[i], n = q[(i + 1) % 4];
      double ax = -(n.y - p.y), ay = n.x - p.x;
      const double len = std::hypot(ax, ay);
      // The repeated corner of a triangle makes a side of no length, which has no normal and would
      // divide by zero.
      if (len < 1e-9) continue;
      ax /= len, ay /= len;
      double a1 = 1e18, a2 = -1e18, b1 = 1e18, b2 = -1e18;
      for (int k = 0; k < 4; ++k) {
        const double pa = a[k].x * ax + a[k].y * ay, pb = b[k].x * ax + b[k].y * ay;
        a1 = std::min(a1, pa), a2 = std::max(a2, pa), b1 = std::min(b1, pb), b2 = std::max(b2, pb);
      }
      least = std::min(least, std::min(a2, b2) - std::max(a1, b1));
    }
  return least;
}

}  // namespace

Rect text_box(const DrawCall& c, const Measure& m, double* line) {
  DrawnItem it;
  text_corners(c, m, line).into(it);
  return it.box;
}

std::vector<DrawnItem> drawn_items(const RecordingDraw& d, const Measure& m, ImageId atlas,
                                   double w, double h) {
  std::vector<DrawnItem> out;
  for (std::size_t i = 0; i < d.calls.size(); ++i) {
    const DrawCall& c = d.calls[i];
    if (c.target != kNoImage) continue;
    DrawnItem it;
    it.call = i;
    const std::string& n = c.name;
    const std::vector<double>& a = c.args;
    // Sprites multiply this by their own last argument; card copies, other image parts and tiled
    // sprites replace it with theirs.
    double alpha = c.alpha;
    Corners k;
    if ((n == "text" || n == "text_gradient") && !c.text.empty()) {
      it.kind = Drawn::text;
      it.text = c.text;
      text_corners(c, m, &it.line).into(it);
      it.readable = true;
    } else if (n == "image_part" && ImageId(a[0]) == atlas) {
      it.kind = Drawn::card;
      // Takes the margin off both sides of the copied cell, whose width is the body's plus 7: a
      // copy 77 wide holds a body of 70.
      const double cw = a[3] - 2 * kCardMargin + 1, ch = a[4] - 2 * kCardMargin + 1;
      k.add_rect(c, kCardMargin, kCardMargin, kCardMargin + cw, kCardMargin + ch);
      k.into(it);
      it.scale = std::hypot(c.transform[0], c.transform[1]);
      it.rotation = std::atan2(-c.transform[1], c.transform[0]) * 180 / std::numbers::pi;
      // A key made from the source corner, not a cell number as in DrawnCard: a corner at (161, 1)
      // gives 100161. It only serves to tell whether two cards show the same face.
      it.cell = int(a[2]) * 100000 + int(a[1]);
      it.readable = true;
      alpha = a.back();
    } else if (n == "sprite" || n == "sprite_part") {
      const auto s = SpriteId(int(a[0]));
      const auto [sw, sh] = m.sprite_size(s);
      const SpriteInfo& info = sprite_info(s);
      // A whole sprite is placed by its origin, a fraction of its size, and may be turned; a part
      // is placed by its top left corner, unturned.
      if (n == "sprite")
        placed(c, a[2], a[3], sw, sh, info.origin_x * sw, info.origin_y * sh, a[4], a[5], a[6])
            .into(it);
      else
        placed(c, a[6], a[7], a[4], a[5], 0, 0, a[8], a[9], 0).into(it);
      it.kind = s == SpriteId::arrow ? Drawn::arrow : Drawn::shape;
      it.sprite = int(s);
      it.readable = s == SpriteId::arrow;
      alpha *= a.back();
    } else if (n == "image" || n == "image_part") {
      // Only a picture's place is known, not its size: a copied part's is.
      if (n == "image") continue;
      placed(c, a[5], a[6], a[3], a[4], 0, 0, a[7], a[8], 0).into(it);
      alpha = a.back();
    } else if (n == "rectangle" || n == "round_rect" || n == "round_rect_gradient" ||
               n == "ellipse") {
      // The outline flag is argument 5 of a round_rect and argument 4 of the other two. A gradient
      // is not tested for one.
      if ((n == "rectangle" || n == "round_rect" || n == "ellipse") &&
          a[n == "round_rect" ? 5 : 4] != 0)
        continue;  // an outline covers only its edge
      k.add_rect(c, a[0], a[1], a[2], a[3]);
      k.into(it);
      // A veil, or a bar right across the screen (the store's app bar), is shown over what
      // lies under it on purpose.
      const bool across = it.box.x1 <= 0 && it.box.x2 >= w - 1;
      const bool down = it.box.y1 <= 0 && it.box.y2 >= h - 1;
      // A bar must also touch a screen edge. In an 800 x 480 window a full-width shape from y 400
      // to 480 is a veil, while one from y 100 to 200 is an ordinary shape.
      it.veil = (across && (down || it.box.y1 <= 0 || it.box.y2 >= h - 1)) ||
                (down && (it.box.x1 <= 0 || it.box.x2 >= w - 1));
    } else if (n == "triangle") {
      k.add(c, a[0], a[1]), k.add(c, a[2], a[3]), k.add(c, a[4], a[5]);
      k.into(it);
    } else if (n == "circle" || n == "line") {
      continue;
    } else if (n == "sprite_tiled") {
      k.add_rect(c, 0, 0, w, h);
      k.into(it);
      it.veil = true;
      alpha = a.back();
    } else {
      continue;
    }
    // This drops faded veils too, so a veil that hardly shows starts no new layer.
    if (alpha < kSeen || it.box.x2 <= it.box.x1 || it.box.y2 <= it.box.y1) continue;
    out.push_back(std::move(it));
  }
  return out;
}

bool items_meet(const DrawnItem& a, const DrawnItem& b, double slack) {
  // The bounds are compared first, and the costlier test of the turned quads runs only when they
  // overlap.
  return std::min(a.box.x2, b.box.x2) - std::max(a.box.x1, b.box.x1) > slack &&
         std::min(a.box.y2, b.box.y2) - std::max(a.box.y1, b.box.y1) > slack &&
         depth(a.quad, b.quad) > slack;
}

std::vector<Covering> coverings(const std::vector<DrawnItem>& items, double slack) {
  std::vector<Covering> out;
  std::size_t layer = 0;  // the first item of the current layer
  for (std::size_t j = 0; j < items.size(); ++j) {
    const DrawnItem& over = items[j];
    if (over.veil) {
      // Items before the veil, and the veil itself, are left out of all later comparisons.
      layer = j + 1;
      continue;
    }
    if (over.kind == Drawn::card && over.scale > 1 + 1e-6) continue;
    for (std::size_t i = layer; i < j; ++i) {
      const DrawnItem& under = items[i];
      if (!under.readable || !items_meet(under, over, slack)) continue;
      if (under.kind == Drawn::text && over.kind == Drawn::text && under.text == over.text)
        continue;
      // Shapes come from drawn_items() unreadable, so this matters only for those that the caller
      // has marked.
      if (under.kind == Drawn::shape && over.kind == Drawn::text &&
          under.box.contains((over.box.x1 + over.box.x2) / 2, (over.box.y1 + over.box.y2) / 2))
        continue;
      if (is_sign(under) && is_sign(over)) continue;
      // Two cards are reported only when their faces differ, their scales match and their turns
      // are at least 0.01 degrees apart.
      if (under.kind == Drawn::card && over.kind == Drawn::card &&
          (under.cell == over.cell || std::abs(under.scale - over.scale) > 1e-6 ||
           std::abs(under.rotation - over.rotation) < 0.01))
        continue;
      out.push_back({i, j});
    }
  }
  return out;
}

}  // namespace pesten::testing
