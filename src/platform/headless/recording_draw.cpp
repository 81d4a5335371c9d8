// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/recording_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/utf8.h"

namespace pesten {

// Gives copies in drawing order, so the result stays good when `calls` changes later; it is empty
// when nothing matches.
std::vector<DrawCall> RecordingDraw::named(const std::string& name) const {
  std::vector<DrawCall> out;
  for (const auto& c : calls)
    if (c.name == name) out.push_back(c);
  return out;
}

void RecordingDraw::record(const std::string& name, std::vector<double> args,
                           const std::string& text) {
  // Only the log stops here: callers still change the drawing state and the image table, so sizes
  // and ids stay right while recording is off.
  if (!recording) return;
  // The state is copied into the call, so later changes of colour, alpha or target leave it as it
  // was drawn. The transform starts empty here and is filled in below, since an array member
  // cannot be initialised from another array.
  DrawCall c{name, std::move(args), text, state_.colour, state_.alpha, {}, state_.target};
  c.halign = state_.halign, c.valign = state_.valign;
  std::copy(std::begin(m_), std::end(m_), c.transform);
  calls.push_back(std::move(c));
}

// State setters like this one add no call of their own.
void RecordingDraw::set_colour_write(bool r, bool g, bool b, bool a) {
  bool* w = state_.write;
  w[0] = r, w[1] = g, w[2] = b, w[3] = a;
}

void RecordingDraw::transform_identity() {
  const double id[6] = {1, 0, 0, 1, 0, 0};
  std::copy(std::begin(id), std::end(id), m_);
}

// Composes an operation after the current transform: M' = op * M.
static void compose(double m[6], double a, double b, double c, double d, double tx, double ty) {
  // All six results are worked out before any is stored, as each needs the old values. Order
  // matters: translating by 10 and then scaling by 2 gives tx = 2 * 10 = 20, so x = 1 lands on 22;
  // scaling first gives tx = 10 and lands on 12.
  const double r[6] = {a * m[0] + c * m[1], b * m[0] + d * m[1],      a * m[2] + c * m[3],
                       b * m[2] + d * m[3], a * m[4] + c * m[5] + tx, b * m[4] + d * m[5] + ty};
  std::copy(std::begin(r), std::end(r), m);
}

void RecordingDraw::transform_translate(double dx, double dy) {
  compose(m_, 1, 0, 0, 1, dx, dy);
}
void RecordingDraw::transform_scale(double sx, double sy) {
  compose(m_, sx, 0, 0, sy, 0, 0);
}
void RecordingDraw::transform_rotate(double degrees) {
  // Counter-clockwise on screen, where y runs down.
  const double t = degrees * std::numbers::pi / 180;
  // At 90 degrees this is a = 0, b = -1, c = 1, d = 0, so the point (1, 0) goes to (0, -1), which
  // is up on screen.
  compose(m_, std::cos(t), -std::sin(t), std::sin(t), std::cos(t), 0, 0);
}

void RecordingDraw::rectangle(double x1, double y1, double x2, double y2, bool outline) {
  // Coordinates are logged as given, before the transform, which the call carries beside them;
  // flags become 0 or 1.
  record("rectangle", {x1, y1, x2, y2, double(outline)});
}
void RecordingDraw::round_rect(double x1, double y1, double x2, double y2, double radius,
                               bool outline) {
  record("round_rect", {x1, y1, x2, y2, radius, double(outline)});
}
void RecordingDraw::round_rect_gradient(double x1, double y1, double x2, double y2, double radius,
                                        Colour centre, Colour edge) {
  record("round_rect_gradient", {x1, y1, x2, y2, radius, double(centre.r), double(centre.g),
                                 double(centre.b), double(edge.r), double(edge.g), double(edge.b)});
}
void RecordingDraw::circle(double x, double y, double r, bool outline) {
  record("circle", {x, y, r, double(outline)});
}
void RecordingDraw::ellipse(double x1, double y1, double x2, double y2, bool outline) {
  record("ellipse", {x1, y1, x2, y2, double(outline)});
}
void RecordingDraw::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                             bool outline) {
  record("triangle", {x1, y1, x2, y2, x3, y3, double(outline)});
}
void RecordingDraw::line(double x1, double y1, double x2, double y2, double width) {
  record("line", {x1, y1, x2, y2, width});
}
void RecordingDraw::sprite(SpriteId s, int frame, double x, double y, double xscale, double yscale,
                           double degrees, Colour tint, double alpha) {
  record("sprite", {double(s), double(frame), x, y, xscale, yscale, degrees, double(tint.r),
                    double(tint.g), double(tint.b), alpha});
}
void RecordingDraw::sprite_tiled(SpriteId s, double alpha) {
  record("sprite_tiled", {double(s), alpha});
}
void RecordingDraw::sprite_part(SpriteId s, int frame, double left, double top, double w, double h,
                                double x, double y, double xscale, double yscale, Colour tint,
                                double alpha) {
  record("sprite_part", {double(s), double(frame), left, top, w, h, x, y, xscale, yscale,
                         double(tint.r), double(tint.g), double(tint.b), alpha});
}
void RecordingDraw::image(ImageId id, double x, double y, double xscale, double yscale,
                          double degrees, Colour tint, double alpha) {
  record("image", {double(id), x, y, xscale, yscale, degrees, double(tint.r), double(tint.g),
                   double(tint.b), alpha});
}
void RecordingDraw::image_part(ImageId id, double left, double top, double w, double h, double x,
                               double y, double xscale, double yscale, Colour tint, double alpha) {
  record("image_part", {double(id), left, top, w, h, x, y, xscale, yscale, double(tint.r),
                        double(tint.g), double(tint.b), alpha});
}
bool RecordingDraw::image_exists(ImageId id) const {
  return images_.count(id) > 0;
}
int RecordingDraw::image_width(ImageId id) const {
  auto it = images_.find(id);
  // An unknown or freed id measures 0 rather than failing.
  return it == images_.end() ? 0 : it->second.w;
}
int RecordingDraw::image_height(ImageId id) const {
  auto it = images_.find(id);
  return it == images_.end() ? 0 : it->second.h;
}
void RecordingDraw::image_free(ImageId id) {
  // Erasing an unknown id does nothing, but the call is logged all the same.
  images_.erase(id);
  record("image_free", {double(id)});
}
bool RecordingDraw::image_move(ImageId from, ImageId to) {
  const auto f = images_.find(from), t = images_.find(to);
  // Both images must exist, with equal sizes. The ids must differ too, or the erase below would
  // drop the very image that was to be kept.
  const bool moves = f != images_.end() && t != images_.end() && from != to &&
                     f->second.w == t->second.w && f->second.h == t->second.h;
  // Logged even when refused, with the outcome as the last argument, and before the target is
  // reset, so the call shows the target in force when it was made.
  record("image_move", {double(from), double(to), double(moves)});
  if (!moves) return false;
  // The entry of `to` needs no update because the sizes are equal; `from` stops existing.
  images_.erase(f);
  // Neither image may stay the drawing target after the move, so drawing falls back to the screen.
  if (state_.target == from || state_.target == to) state_.target = kNoImage;
  return true;
}
ImageId RecordingDraw::target_create(int w, int h) {
  // Targets and images share one counter that only goes up, so an id is not handed out again after
  // a free.
  const ImageId id = next_id_++;
  images_[id] = {w, h};
  record("target_create", {double(id), double(w), double(h)});
  return id;
}
ImageId RecordingDraw::target_to_image(ImageId target) {
  const ImageId id = next_id_++;
  // The image takes over the target's size under a new id, and the old id dies. An unknown target
  // gives a 0 by 0 image: the lookup adds a zeroed entry, which the erase then removes.
  images_[id] = images_[target];
  images_.erase(target);
  if (state_.target == target) state_.target = kNoImage;
  record("target_to_image", {double(target), double(id)});
  return id;
}
void RecordingDraw::clear(Colour c, double alpha) {
  record("clear", {double(c.r), double(c.g), double(c.b), alpha});
}
void RecordingDraw::text(double x, double y, const std::string& s, double xscale, double yscale,
                         double degrees) {
  // Font and alignment come from the state, not the parameters, so they are logged as arguments
  // here.
  record("text",
         {x, y, xscale, yscale, degrees, double(state_.font), double(state_.halign),
          double(state_.valign)},
         s);
}
void RecordingDraw::text_gradient(double x, double y, const std::string& s, double xscale,
                                  double yscale, double degrees, Colour c1, Colour, Colour, Colour,
                                  double alpha) {
  // Of the four colours only the first is kept. The alpha given here is the last argument; the
  // call's own alpha field still holds the state's.
  record("text_gradient",
         {x, y, xscale, yscale, degrees, double(c1.r), double(c1.g), double(c1.b), alpha}, s);
}
void RecordingDraw::text_line(double x, double y, const std::string& s, double xscale,
                              double yscale, double degrees) {
  text(x, y, s, xscale, yscale, degrees);
  // With recording off text() has added nothing, so back() would mark an older call, or be
  // undefined on an empty list.
  if (recording) calls.back().one_line = true;
}
double RecordingDraw::line_width(const std::string& s) const {
  if (char_widths) {
    double w = 0;
    // Measures by decoded character, not by byte.
    for (char32_t c : utf8_decode(s)) w += char_widths(c);
    return w;
  }
  // Counts the bytes that start a UTF-8 character by skipping continuation bytes (10xxxxxx): "é"
  // is two bytes but counts once, 10 wide by default.
  const auto starts = std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
  return char_width * static_cast<double>(starts);
}
double RecordingDraw::string_width(const std::string& s) const {
  double widest = 0;
  std::size_t from = 0;
  // A '#' breaks the line and has no width of its own: "ab#cde" measures 20 and 30 by default, so
  // the result is 30. The piece after the last '#', or the whole string without one, is measured
  // after the loop.
  for (std::size_t at; (at = s.find('#', from)) != std::string::npos; from = at + 1)
    widest = std::max(widest, line_width(s.substr(from, at - from)));
  return std::max(widest, line_width(s.substr(from)));
}
double RecordingDraw::string_height(const std::string& s) const {
  // Each '#' adds a line, so "ab#cde" is 2 * 37 = 74 high by default, and an empty string still
  // counts as one line.
  return line_height * (1 + std::count(s.begin(), s.end(), '#'));
}

}  // namespace pesten
