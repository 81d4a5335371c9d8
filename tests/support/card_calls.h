// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the cards that a recorded frame copied from the atlas.
#pragma once

#include <vector>

#include "core/metrics.h"
#include "platform/headless/recording_draw.h"

namespace pesten::testing {

struct DrawnCard {
  int cell = -1;          // atlas cell copied
  double x = 0, y = 0;    // the point the card was drawn at (draw_card_pos's x, y)
  double cx = 0, cy = 0;  // where the body's centre landed
  double scale = 1, rotation = 0;
  double alpha = 1;
  Colour tint = kWhite;  // the copy's colour multiplier
};

// The transform of a recorded call applied to a point.
inline void apply(const DrawCall& c, double x, double y, double& ox, double& oy) {
  const double* m = c.transform;
  ox = m[0] * x + m[2] * y + m[4];
  oy = m[1] * x + m[3] * y + m[5];
}

// Every image_part copy from `atlas`, in drawing order.
std::vector<DrawnCard> drawn_cards(const RecordingDraw& d, ImageId atlas, const Metrics& m);

}  // namespace pesten::testing
