// SPDX-License-Identifier: GPL-3.0-or-later
// Shapes as triangles: rectangles, rounded rectangles, circles, ellipses, triangles, lines.
// Rectangles run over whole pixels, (x1, y1) to (x2, y2) inclusive.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/sdl_draw.h"

namespace pesten {
namespace {

// Turns each shape into a mesh of coloured triangles and submits it without a texture. Round
// shapes first get a segment count from segments(), then an outline as a list of points; fill_fan
// fills it from the centre, while fill_band joins an outer and an inner outline into a ring.
// Rectangles, lines and filled triangles put their corners into the mesh directly. Points stay in
// the caller's coordinates until m_.apply maps them as they are added. The colour and alpha come
// from state_, save for the gradient, which is given its colours.
constexpr double kPi = std::numbers::pi;

// The whole pixels from (x1, y1) to (x2, y2) inclusive, with x2 and y2 moved just past the
// last pixel, which is where the triangles' edges run.
Rect pixel_box(double x1, double y1, double x2, double y2) {
  // The corners may come in either order. (10, 5) to (12, 5) gives the box 10, 5, 13, 6: three
  // pixels wide and one high.
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

// The outline of a rounded box, clockwise on screen from the top-right corner's arc.
std::vector<Point> rounded_outline(Rect box, double radius, int per_corner) {
  // At most half the shorter side, or the corners' arcs would cross: a 20 x 10 box asked for
  // radius 8 gets 5.
  radius = std::clamp(radius, 0.0, std::min(box.x2 - box.x1, box.y2 - box.y1) / 2);
  const Point centres[4] = {{box.x2 - radius, box.y1 + radius},
                            {box.x2 - radius, box.y2 - radius},
                            {box.x1 + radius, box.y2 - radius},
                            {box.x1 + radius, box.y1 + radius}};
  std::vector<Point> out;
  for (int corner = 0; corner < 4; ++corner) {
    // With y running down, -90 degrees points up: corner 0 turns from up to right, corner 1 from
    // right to down. The order of `centres` has to match.
    const double start = -kPi / 2 + corner * kPi / 2;
    // Both ends of the arc are included, so each corner gives per_corner + 1 points, even at
    // radius 0 where they coincide. per_corner must be at least 1, as it divides below.
    for (int i = 0; i <= per_corner; ++i) {
      const double t = start + (kPi / 2) * i / per_corner;
      out.push_back(
          {centres[corner].x + radius * std::cos(t), centres[corner].y + radius * std::sin(t)});
    }
  }
  return out;
}

std::vector<Point> ellipse_outline(double cx, double cy, double rx, double ry, int n) {
  std::vector<Point> out;
  // The first point is not repeated at the end; fill_fan and fill_band close the outline
  // themselves.
  for (int i = 0; i < n; ++i) {
    const double t = 2 * kPi * i / n;
    out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return out;
}

}  // namespace

// Takes the larger of the two scales, so that a shape stretched one way is not coarse along its
// longer side.
int SdlDraw::segments(double radius, double quarter_turns) const {
  // About one segment per three pixels of arc on the target: smooth at any size.
  const double px = std::abs(radius) * std::max(m_.scale_x(), m_.scale_y());
  // Radius 12 at scale 1 over one quarter turn: an arc of about 18.8 pixels, divided by 3 and
  // rounded up, gives 7 segments.
  const int n = static_cast<int>(std::ceil(px * kPi / 2 * quarter_turns / 3));
  // From 3 to 64 segments per quarter turn, so a full ellipse has 12 to 256.
  return std::clamp(n, static_cast<int>(3 * quarter_turns), static_cast<int>(64 * quarter_turns));
}

// Every point of the outline must be in straight view of `centre`, as it is in the convex shapes
// drawn here; otherwise triangles would spill over the edge.
void SdlDraw::fill_fan(const std::vector<Point>& outline, Point centre, SDL_Color centre_colour,
                       SDL_Color edge_colour) {
  Mesh& m = scratch();
  const int c = m.add(m_.apply(centre), centre_colour);
  for (const Point& p : outline) m.add(m_.apply(p), edge_colour);
  const int n = static_cast<int>(outline.size());
  // The modulo closes the fan: with n = 4, the last triangle joins point 3 back to point 0.
  for (int i = 0; i < n; ++i) m.triangle(c, c + 1 + i, c + 1 + (i + 1) % n);
  submit(m, nullptr, 0);
}

// Both outlines need the same number of points, in the same order, since point i of one is joined
// to point i of the other.
void SdlDraw::fill_band(const std::vector<Point>& outer, const std::vector<Point>& inner) {
  const SDL_Color col = vertex_colour(state_.colour, state_.alpha);
  Mesh& m = scratch();
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    m.add(m_.apply(outer[i]), col);
    m.add(m_.apply(inner[i]), col);
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    // Outer points have even indices and inner ones odd. They count from 0, so the mesh must start
    // empty.
    m.quad(2 * i, 2 * j, 2 * j + 1, 2 * i + 1);
  }
  submit(m, nullptr, 0);
}

void SdlDraw::rectangle(double x1, double y1, double x2, double y2, bool outline) {
  const Rect b = pixel_box(x1, y1, x2, y2);
  const SDL_Color col = vertex_colour(state_.colour, state_.alpha);
  Mesh& m = scratch();
  // Indices are relative to the box's first vertex, which lets four boxes share one mesh and one
  // submit.
  auto box = [&](double l, double t, double r, double bt) {
    const int i = m.add(m_.apply(l, t), col);
    m.add(m_.apply(r, t), col);
    m.add(m_.apply(r, bt), col);
    m.add(m_.apply(l, bt), col);
    m.quad(i, i + 1, i + 2, i + 3);
  };
  // Two pixels or fewer across, the outline leaves no inside, and its sides would overlap or turn
  // inside out; the box is filled instead.
  if (!outline || b.x2 - b.x1 <= 2 || b.y2 - b.y1 <= 2) {
    box(b.x1, b.y1, b.x2, b.y2);
  } else {
    // Four pixel-wide sides that never overlap, so a translucent outline stays even.
    box(b.x1, b.y1, b.x2, b.y1 + 1);
    box(b.x1, b.y2 - 1, b.x2, b.y2);
    // The left and right sides leave the corners to the top and bottom: in a box of rows 0 to 5
    // they cover rows 1 to 4.
    box(b.x1, b.y1 + 1, b.x1 + 1, b.y2 - 1);
    box(b.x2 - 1, b.y1 + 1, b.x2, b.y2 - 1);
  }
  submit(m, nullptr, 0);
}

void SdlDraw::round_rect(double x1, double y1, double x2, double y2, double radius, bool outline) {
  const Rect b = pixel_box(x1, y1, x2, y2);
  const int n = segments(radius, 1);
  const std::vector<Point> outer = rounded_outline(b, radius, n);
  if (!outline || b.x2 - b.x1 <= 2 || b.y2 - b.y1 <= 2) {
    const SDL_Color col = vertex_colour(state_.colour, state_.alpha);
    fill_fan(outer, {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}, col, col);
    return;
  }
  const Rect in{b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1};
  // Box and radius both shrink by 1, which keeps the corners' centres in place and the ring
  // equally wide around them. The shared `n` gives fill_band its matching points.
  fill_band(outer, rounded_outline(in, std::max(0.0, radius - 1), n));
}

void SdlDraw::round_rect_gradient(double x1, double y1, double x2, double y2, double radius,
                                  Colour centre, Colour edge) {
  // A fan from the centre: the colour runs from `centre` to `edge` along every ray.
  const Rect b = pixel_box(x1, y1, x2, y2);
  fill_fan(rounded_outline(b, radius, segments(radius, 1)), {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2},
           vertex_colour(centre, state_.alpha), vertex_colour(edge, state_.alpha));
}

void SdlDraw::circle(double x, double y, double r, bool outline) {
  // The 1 taken off makes up for the one that pixel_box adds: x = 50, r = 10 spans 40 to 59, so
  // the box runs from 40 to 60, centred on 50.
  ellipse(x - r, y - r, x + r - 1, y + r - 1, outline);
}

void SdlDraw::ellipse(double x1, double y1, double x2, double y2, bool outline) {
  const Rect b = pixel_box(x1, y1, x2, y2);
  const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
  const double rx = (b.x2 - b.x1) / 2, ry = (b.y2 - b.y1) / 2;
  const int n = segments(std::max(rx, ry), 4);
  if (!outline) {
    const SDL_Color col = vertex_colour(state_.colour, state_.alpha);
    fill_fan(ellipse_outline(cx, cy, rx, ry, n), {cx, cy}, col, col);
    return;
  }
  // The inner radii stop at 0, so a very thin ellipse closes up into a filled one instead of
  // turning inside out.
  fill_band(ellipse_outline(cx, cy, rx, ry, n),
            ellipse_outline(cx, cy, std::max(0.0, rx - 1), std::max(0.0, ry - 1), n));
}

void SdlDraw::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                       bool outline) {
  if (outline) {
    // Each side is a mesh of its own, submitted by line(); a side of no length is skipped there.
    line(x1, y1, x2, y2, 1);
    line(x2, y2, x3, y3, 1);
    line(x3, y3, x1, y1, 1);
    return;
  }
  const SDL_Color col = vertex_colour(state_.colour, state_.alpha);
  Mesh& m = scratch();
  m.add(m_.apply(x1, y1), col);
  m.add(m_.apply(x2, y2), col);
  m.add(m_.apply(x3, y3), col);
  m.triangle(0, 1, 2);
  submit(m, nullptr, 0);
}

void SdlDraw::line(double x1, double y1, double x2, double y2, double width) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  // A line of no length has no direction, and the division by `len` below would fail.
  if (len <= 0 || width <= 0) return;
  // Whole coordinates name pixels, so the line runs through their centres.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  x1 += 0.5, y1 += 0.5, x2 += 0.5, y2 += 0.5;
  const SDL_Color col = vertex_colour(state_.colour, state_.alpha);
  Mesh& m = scratch();
  // The corners lie half the width to either side. From (0, 0) to (10, 0) with width 2, the offset
  // is (0, 1), so y runs from -0.5 to 1.5 around the centre line at 0.5. The ends are cut square,
  // with nothing added to the length.
  m.add(m_.apply(x1 + nx, y1 + ny), col);
  m.add(m_.apply(x2 + nx, y2 + ny), col);
  m.add(m_.apply(x2 - nx, y2 - ny), col);
  m.add(m_.apply(x1 - nx, y1 - ny), col);
  m.quad(0, 1, 2, 3);
  submit(m, nullptr, 0);
}

}  // namespace pesten
