// SPDX-License-Identifier: GPL-3.0-or-later
// A 2D affine transform, x' = a x + c y + tx, y' = b x + d y + ty, composed the way the
// drawing layer's transform calls compose: each operation applies after the current one.
#pragma once

#include <cmath>
#include <numbers>

namespace pesten {

struct Point {
  double x = 0, y = 0;
};

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // This transform followed by `op`.
  Affine then(const Affine& op) const {
    return {op.a * a + op.c * b, op.b * a + op.d * b,           op.a * c + op.c * d,
            op.b * c + op.d * d, op.a * tx + op.c * ty + op.tx, op.b * tx + op.d * ty + op.ty};
  }
  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Point apply(Point p) const { return apply(p.x, p.y); }
  // How much a unit along the drawing's x and y axes grows on the target.
  double scale_x() const { return std::hypot(a, b); }
  double scale_y() const { return std::hypot(c, d); }
  double scale() const { return std::sqrt(std::abs(a * d - b * c)); }

  static Affine translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counter-clockwise on screen, where y runs down.
  static Affine rotation(double degrees) {
    const double t = degrees * std::numbers::pi / 180;
    return {std::cos(t), -std::sin(t), std::sin(t), std::cos(t), 0, 0};
  }
};

// A point given in a frame placed at (x, y) and turned by `degrees` about it.
inline Point place(double x, double y, double degrees, double lx, double ly) {
  if (degrees == 0) return {x + lx, y + ly};
  const Point p = Affine::rotation(degrees).apply(lx, ly);
  return {x + p.x, y + p.y};
}

}  // namespace pesten
