// SPDX-License-Identifier: GPL-3.0-or-later
// The recording drawing layer with the widths and heights of the game's real fonts and the
// sizes of its real pictures: the geometry of a frame as the SDL backend would draw it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/headless/recording_draw.h"
#include "platform/sdl/sdl_text.h"
#include "support/drawn_items.h"

namespace pesten::testing {

class MeasuredDraw : public RecordingDraw, public Measure {
 public:
  MeasuredDraw();
  double line_width(const std::string& s) const override;
  double string_width(const std::string& s) const override;
  double string_height(const std::string& s) const override;
  double sprite_width(SpriteId s) const override { return sprite_size(s).first; }
  double sprite_height(SpriteId s) const override { return sprite_size(s).second; }

  double line_skip(FontId f) const override;
  double text_width(FontId f, const std::string& s, bool one_line) const override;
  std::pair<double, double> sprite_size(SpriteId s) const override;
  // The widest line of `s` in `f`.
  double width_in(FontId f, const std::string& s) const { return text_width(f, s, false); }

 private:
  mutable SdlText text_;
  mutable std::map<SpriteId, std::pair<double, double>> sprites_;
};

}  // namespace pesten::testing
