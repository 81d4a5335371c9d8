// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped pictures: file names and origins. A sprite with one frame is
// assets/sprites/NAME.svg; one with several is NAME_0.svg, NAME_1.svg, ... Its size at scale
// 1 is the SVG's own width and height, in pixels at a 600-pixel window side.
#pragma once

#include "core/types.h"

namespace pesten {

struct SpriteInfo {
  const char* name;
  int frames;
  // The origin, as a fraction of the size: (0.5, 0.5) the centre, (0, 0) the top-left.
  double origin_x, origin_y;
};

const SpriteInfo& sprite_info(SpriteId s);

}  // namespace pesten
