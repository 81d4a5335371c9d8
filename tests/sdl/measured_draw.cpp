// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl/measured_draw.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/sprites.h"
#include "support/build_paths.h"

namespace pesten::testing {

// text_ serves only to measure here, through line_skip and line_width, so it gets a null first
// argument and the build's own fonts.
MeasuredDraw::MeasuredDraw() : text_(nullptr, build_dir() + "/assets/fonts") {}

double MeasuredDraw::line_width(const std::string& s) const {
  return text_width(state_.font, s, true);
}
double MeasuredDraw::string_width(const std::string& s) const {
  return text_width(state_.font, s, false);
}
// Counts lines, not ink: a text split into three lines is three line skips tall, whatever its
// letters.
double MeasuredDraw::string_height(const std::string& s) const {
  return double(split_lines(s).size()) * line_skip(state_.font);
}

double MeasuredDraw::line_skip(FontId f) const {
  return text_.line_skip(f, SdlText::design_size(f));
}

// With one_line the string is measured whole; otherwise it is split and the longest line decides,
// 0 if there is none.
double MeasuredDraw::text_width(FontId f, const std::string& s, bool one_line) const {
  if (one_line) return text_.line_width(f, SdlText::design_size(f), s);
  double widest = 0;
  for (const std::string& line : split_lines(s))
    widest = std::max(widest, text_.line_width(f, SdlText::design_size(f), line));
  return widest;
}

// The SVG's own width and height; a picture made by the game has the recording layer's size.
std::pair<double, double> MeasuredDraw::sprite_size(SpriteId s) const {
  const auto known = sprites_.find(s);
  if (known != sprites_.end()) return known->second;
  const SpriteInfo& info = sprite_info(s);
  const std::string dir = build_dir() + "/assets/sprites/" + info.name;
  // A sprite with several frames is measured by its frame 0 alone.
  std::ifstream in(info.frames > 1 ? dir + "_0.svg" : dir + ".svg");
  std::stringstream text;
  text << in.rdbuf();
  const std::string head = text.str().substr(0, 400);
  // The qualified calls bypass the overrides, which would come back into sprite_size without end.
  // This size stays when the file can't be read or its first 400 characters lack either attribute.
  std::pair<double, double> size{RecordingDraw::sprite_width(s), RecordingDraw::sprite_height(s)};
  std::smatch w, h;
  if (std::regex_search(head, w, std::regex("width=\"([0-9.]+)\"")) &&
      std::regex_search(head, h, std::regex("height=\"([0-9.]+)\"")))
    size = {std::stod(w[1]), std::stod(h[1])};
  // The fallback is kept too, so each sprite's file is tried once per object.
  return sprites_[s] = size;
}

}  // namespace pesten::testing
