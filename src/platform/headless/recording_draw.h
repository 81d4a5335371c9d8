// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing layer that draws nothing and records every call: for tests, which assert the
// geometry of what is drawn, and for runs that need no pixels (--simulate).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/draw.h"

namespace pesten {

struct DrawCall {
  std::string name;          // the method's name: "rectangle", "sprite", "text", ...
  std::vector<double> args;  // its numeric arguments in order
  std::string text;          // text drawn, when any
  Colour colour;             // drawing state at the call
  double alpha = 1;
  double transform[6] = {1, 0, 0, 1, 0, 0};  // a, b, c, d, tx, ty: x' = a x + c y + tx
  ImageId target = kNoImage;                 // kNoImage: the screen
  bool one_line = false;                     // text drawn as written, "#" and all
  HAlign halign = HAlign::left;              // and where its anchor is
  VAlign valign = VAlign::top;
};

class RecordingDraw : public StatefulDraw {
 public:
  bool recording = true;
  double char_width = 10;  // the width of every character at scale 1, for string_width
  // When set, each character's own width at scale 1 instead: a font's measure, roughly.
  std::function<double(char32_t)> char_widths;
  // The height of a line at scale 1, for string_height: about the real info font's, so that
  // text that must stay legible keeps the scale it has in the game.
  double line_height = 37;
  std::vector<DrawCall> calls;
  std::vector<SpriteUse> prefetched;  // every prefetch_sprites use, apart from the calls
  // The room every aid_target_create gave, apart from the calls: the aid itself is recorded
  // as the target_create it makes.
  std::vector<std::pair<int, int>> aid_rooms;
  // Calls whose name is `name`.
  std::vector<DrawCall> named(const std::string& name) const;

  void set_colour_write(bool r, bool g, bool b, bool a) override;
  void set_state(const DrawState& s) override { state_ = s; }
  void transform_identity() override;
  void transform_translate(double dx, double dy) override;
  void transform_scale(double sx, double sy) override;
  void transform_rotate(double degrees) override;

  void rectangle(double x1, double y1, double x2, double y2, bool outline) override;
  void round_rect(double x1, double y1, double x2, double y2, double radius, bool outline) override;
  void round_rect_gradient(double x1, double y1, double x2, double y2, double radius, Colour centre,
                           Colour edge) override;
  void circle(double x, double y, double r, bool outline) override;
  void ellipse(double x1, double y1, double x2, double y2, bool outline) override;
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                bool outline) override;
  void line(double x1, double y1, double x2, double y2, double width) override;
  void sprite(SpriteId s, int frame, double x, double y, double xscale, double yscale,
              double degrees, Colour tint, double alpha) override;
  double sprite_width(SpriteId) const override { return 256; }
  double sprite_height(SpriteId) const override { return 256; }
  void sprite_tiled(SpriteId s, double alpha) override;
  void prefetch_sprites(const std::vector<SpriteUse>& uses) override {
    prefetched.insert(prefetched.end(), uses.begin(), uses.end());
  }
  void sprite_part(SpriteId s, int frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Colour tint, double alpha) override;
  void image(ImageId id, double x, double y, double xscale, double yscale, double degrees,
             Colour tint, double alpha) override;
  void image_part(ImageId id, double left, double top, double w, double h, double x, double y,
                  double xscale, double yscale, Colour tint, double alpha) override;
  bool image_exists(ImageId id) const override;
  int image_width(ImageId id) const override;
  int image_height(ImageId id) const override;
  void image_free(ImageId id) override;
  bool image_move(ImageId from, ImageId to) override;
  ImageId target_create(int w, int h) override;
  ImageId aid_target_create(int w, int h, int room_w, int room_h) override {
    aid_rooms.emplace_back(room_w, room_h);
    return target_create(w, h);
  }
  void target_set(ImageId target) override { state_.target = target; }
  void target_reset() override { state_.target = kNoImage; }
  ImageId target_to_image(ImageId target) override;
  void clear(Colour c, double alpha) override;
  void text(double x, double y, const std::string& s, double xscale, double yscale,
            double degrees) override;
  void text_gradient(double x, double y, const std::string& s, double xscale, double yscale,
                     double degrees, Colour c1, Colour c2, Colour c3, Colour c4,
                     double alpha) override;
  // A monospace guess: char_width pixels a character, line_height a line, at scale 1.
  double string_width(const std::string& s) const override;
  double string_height(const std::string& s) const override;
  // Recorded as "text" with one_line set.
  void text_line(double x, double y, const std::string& s, double xscale, double yscale,
                 double degrees) override;
  double line_width(const std::string& s) const override;
  bool save_png(const std::string&) override { return false; }
  bool save_image_png(ImageId, const std::string&) override { return false; }

  FontId font() const { return state_.font; }
  HAlign halign() const { return state_.halign; }
  VAlign valign() const { return state_.valign; }
  Blend blend() const { return state_.blend; }
  const bool* colour_write() const { return state_.write; }

 private:
  void record(const std::string& name, std::vector<double> args, const std::string& text = "");
  double m_[6] = {1, 0, 0, 1, 0, 0};
  struct Size {
    int w, h;
  };
  std::map<ImageId, Size> images_;
  ImageId next_id_ = 1;
};

}  // namespace pesten
