// The five card-back designs, drawn into images of the window's size.
#pragma once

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
// Design d as an image of `size`, drawn larger and filtered down where it has lines to smooth.
// Leaves drawing directed to the screen.
ImageId make_back_image(Game& g, int design, BackSize size);

}  // namespace pesten
