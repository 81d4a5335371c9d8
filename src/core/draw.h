// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing layer: a drawing state and the primitives that the game draws with.
// Coordinates are window pixels (origin top left, y down); angles are degrees,
// counter-clockwise on screen. The world transform applies to every primitive.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/types.h"

namespace pesten {

// The state that the set_ calls and target_set choose: kept while a drawing in passing goes
// somewhere else, and put back after.
struct DrawState {
  Colour colour = kWhite;
  double alpha = 1;
  FontId font = FontId::info;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Blend blend = Blend::normal;
  bool write[4] = {true, true, true, true};
  ImageId target = kNoImage;
};

// A sprite's frame as a drawing asks for it: rasterized at `scale` times its own size.
struct SpriteUse {
  SpriteId sprite = SpriteId::arrow;
  int frame = 0;
  double scale = 1;
};

class Draw {
 public:
  virtual ~Draw() = default;

  // Drawing state.
  virtual void set_colour(Colour c) = 0;
  virtual Colour colour() const = 0;
  virtual void set_alpha(double a) = 0;
  virtual double alpha() const = 0;
  virtual void set_font(FontId f) = 0;
  virtual void set_halign(HAlign h) = 0;
  virtual void set_valign(VAlign v) = 0;
  virtual void set_blend(Blend b) = 0;
  virtual void set_colour_write(bool r, bool g, bool b, bool a) = 0;
  virtual DrawState state() const = 0;
  virtual void set_state(const DrawState& s) = 0;
  // The transform takes drawing coordinates to the target: p' = T(p). Each call composes
  // after the current one (the new operation applies last), so translate(-w/2,-h/2);
  // scale(s); rotate(r); translate(x,y) moves, scales, rotates, then places.
  virtual void transform_identity() = 0;
  virtual void transform_translate(double dx, double dy) = 0;
  virtual void transform_scale(double sx, double sy) = 0;
  virtual void transform_rotate(double degrees) = 0;

  // Shapes, in the current colour and opacity. Rectangles run from (x1, y1) to (x2, y2)
  // inclusive, as pixel rectangles do.
  virtual void rectangle(double x1, double y1, double x2, double y2, bool outline) = 0;
  virtual void round_rect(double x1, double y1, double x2, double y2, double radius,
                          bool outline) = 0;
  // Filled, colour blending from `centre` at the middle to `edge` at the border.
  virtual void round_rect_gradient(double x1, double y1, double x2, double y2, double radius,
                                   Colour centre, Colour edge) = 0;
  virtual void circle(double x, double y, double r, bool outline) = 0;
  virtual void ellipse(double x1, double y1, double x2, double y2, bool outline) = 0;
  virtual void triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                        bool outline) = 0;
  virtual void line(double x1, double y1, double x2, double y2, double width = 1) = 0;

  // Sprites: shipped art, drawn with their origin at (x, y). Rasterized at the drawn size.
  virtual void sprite(SpriteId s, int frame, double x, double y, double xscale, double yscale,
                      double degrees, Colour tint, double alpha) = 0;
  virtual double sprite_width(SpriteId s) const = 0;  // at scale 1
  virtual double sprite_height(SpriteId s) const = 0;
  // A sprite tiled over the whole current target from (0, 0), unscaled.
  virtual void sprite_tiled(SpriteId s, double alpha) = 0;
  // Sprites about to be drawn at these scales on the target (the transform's scale
  // included): a renderer may rasterize them ahead on other cores. What is drawn is the same
  // whether it does or not.
  virtual void prefetch_sprites(const std::vector<SpriteUse>& /*uses*/) {}
  // The part (left, top, w, h) of a sprite at scale 1, with its top-left at (x, y).
  virtual void sprite_part(SpriteId s, int frame, double left, double top, double w, double h,
                           double x, double y, double xscale, double yscale, Colour tint,
                           double alpha) = 0;

  // Runtime images (offscreen targets turned into images). Drawn with the top-left at (x, y).
  virtual void image(ImageId id, double x, double y, double xscale, double yscale, double degrees,
                     Colour tint, double alpha) = 0;
  virtual void image_part(ImageId id, double left, double top, double w, double h, double x,
                          double y, double xscale, double yscale, Colour tint, double alpha) = 0;
  virtual bool image_exists(ImageId id) const = 0;
  virtual int image_width(ImageId id) const = 0;
  virtual int image_height(ImageId id) const = 0;
  virtual void image_free(ImageId id) = 0;
  // Image `to` takes the pixels of image `from`, which is freed: an image made again that
  // would look the same keeps the id it is given. False, and nothing changed, unless both
  // exist, differ and have the same size.
  virtual bool image_move(ImageId from, ImageId to) = 0;

  // Offscreen targets: create one (fully transparent), draw into it, then turn it into an
  // image. Drawing goes back to the screen with reset_target().
  virtual ImageId target_create(int w, int h) = 0;
  // The same for a drawing aid that is only ever read texel for texel or at exactly half its
  // size (a stage drawn larger and filtered down): the backend may keep the memory of a freed
  // aid for the next one of about the same size, pixels and all. Its pixels start undefined:
  // each one read must be drawn first, as by a Blend::copy rectangle. `room_w` x `room_h` is
  // the largest aid the window may come to want (0 x 0: not known): one that outgrows the
  // kept aid may be made that large at once, so that a window dragged larger does not make
  // a new aid every few pixels.
  virtual ImageId aid_target_create(int w, int h, int /*room_w*/, int /*room_h*/) {
    return target_create(w, h);
  }
  virtual void target_set(ImageId target) = 0;
  virtual void target_reset() = 0;
  // Copies the target into a new image and releases the target.
  virtual ImageId target_to_image(ImageId target) = 0;
  // Fills the current target with a colour and opacity, ignoring blend and mask.
  virtual void clear(Colour c, double alpha) = 0;

  // Text in the current font, colour, opacity and alignment. "#" starts a new line.
  // Text is rasterized at the pixel size it is drawn at.
  virtual void text(double x, double y, const std::string& s, double xscale, double yscale,
                    double degrees) = 0;
  // Corner colours top-left, top-right, bottom-right, bottom-left.
  virtual void text_gradient(double x, double y, const std::string& s, double xscale, double yscale,
                             double degrees, Colour c1, Colour c2, Colour c3, Colour c4,
                             double alpha) = 0;
  virtual double string_width(const std::string& s) const = 0;  // at scale 1
  virtual double string_height(const std::string& s) const = 0;
  // Text as written, on one line: "#" is a character like any other. Players' names.
  virtual void text_line(double x, double y, const std::string& s, double xscale, double yscale,
                         double degrees) = 0;
  virtual double line_width(const std::string& s) const = 0;  // at scale 1

  // Saves the last frame that was drawn to the screen as a PNG. False when it cannot.
  virtual bool save_png(const std::string& path) = 0;
  // Saves a runtime image (the card atlas, say) as a PNG. False when it cannot.
  virtual bool save_image_png(ImageId id, const std::string& path) = 0;
};

// A drawing layer that keeps its state whole, as one DrawState: the plain state calls are the
// same for every such layer.
class StatefulDraw : public Draw {
 public:
  void set_colour(Colour c) override { state_.colour = c; }
  Colour colour() const override { return state_.colour; }
  void set_alpha(double a) override { state_.alpha = a; }
  double alpha() const override { return state_.alpha; }
  void set_font(FontId f) override { state_.font = f; }
  void set_halign(HAlign h) override { state_.halign = h; }
  void set_valign(VAlign v) override { state_.valign = v; }
  void set_blend(Blend b) override { state_.blend = b; }
  DrawState state() const override { return state_; }

 protected:
  DrawState state_;  // its target kNoImage: the screen
};

// The least height in CSS pixels of a line of text that a player has to read.
inline constexpr double kLegibleLine = 11;
// `scale`, raised where needed so that a line in the current font stands kLegibleLine CSS
// pixels tall, at `px` window pixels to a CSS pixel.
inline double legible_scale(const Draw& d, double scale, double px) {
  const double line = d.string_height("");
  const double least = kLegibleLine * px;
  return line > 0 && line * scale < least ? least / line : scale;
}

// `scale`, lowered where needed so that `s` in the current font stands inside a box `width`
// wide and, when `height` is above 0, `height` tall: a text shrinks to its box rather than
// run over its edge. A text that fits keeps `scale` exactly, and so draws as it always has.
inline double fit_scale(const Draw& d, const std::string& s, double scale, double width,
                        double height = 0) {
  const double w = d.string_width(s), h = d.string_height(s);
  if (w > 0 && w * scale > width) scale = std::max(width, 0.0) / w;
  if (height > 0 && h > 0 && h * scale > height) scale = height / h;
  return scale;
}
// The same for a text drawn as written, on one line (text_line).
inline double fit_line_scale(const Draw& d, const std::string& s, double scale, double width) {
  const double w = d.line_width(s);
  return w > 0 && w * scale > width ? std::max(width, 0.0) / w : scale;
}

}  // namespace pesten
