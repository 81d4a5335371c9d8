// SPDX-License-Identifier: GPL-3.0-or-later
// The five card-back designs, drawn into images of the window's size.
#pragma once

#include <vector>

#include "core/draw.h"
#include "core/types.h"

namespace pesten {

class Game;
struct Metrics;

struct BackSize {
  int w = 0, h = 0;
};

// A back image leaves a border of about 5 × S of the card's white body all round.
BackSize back_image_size(const Metrics& m);
// Draws design d (0..4) onto the current target, which is w x h pixels.
void draw_back_design(Game& g, int design, int w, int h);
// A design's images from the drawing down to the finished back, made (empty) in one go and
// drawn later, so that a back nobody shows yet costs nothing.
struct BackStages {
  std::vector<ImageId> images;  // the largest first; the last is the back
  BackSize size;
};
// Makes the images for design d at `size`; the images get the ids they would get if drawn now.
BackStages reserve_back_image(Game& g, int design, BackSize size);
// Draws design d into its stages, largest first, each filtered down into the next, and
// frees all but the back. Leaves drawing directed to the screen.
void draw_back_stages(Game& g, int design, const BackStages& stages);
// The sprites that drawing design d's stages asks for.
std::vector<SpriteUse> back_sprites(const Game& g, int design);
// Design d as an image of `size`, drawn larger and filtered down where it has lines to smooth.
// Leaves drawing directed to the screen.
ImageId make_back_image(Game& g, int design, BackSize size);

}  // namespace pesten
