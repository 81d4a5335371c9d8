// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/card_calls.h"

#include <cmath>
#include <numbers>

namespace pesten::testing {

// Turns each image_part copy from the atlas back into the card it shows. The copied corner gives
// the cell, and the call's own transform, applied to points on the card, gives where the card
// landed, its scale and its turn.
std::vector<DrawnCard> drawn_cards(const RecordingDraw& d, ImageId atlas, const Metrics& m) {
  std::vector<DrawnCard> out;
  for (const DrawCall& c : d.calls) {
    if (c.name != "image_part" || static_cast<ImageId>(c.args[0]) != atlas) continue;
    DrawnCard k;
    // Cells lie CW + 10 apart and start at 1: with a CW of 70, a source x of 161 gives column 2,
    // which in row 1 is cell 12.
    const int col = static_cast<int>(c.args[1] - 1) / (m.CW + 10);
    const int row = static_cast<int>(c.args[2] - 1) / (m.CH + 10);
    k.cell = row * 10 + col;
    apply(c, m.CW / 2.0, m.CH / 2.0, k.x, k.y);
    apply(c, 4 + m.CW / 2.0, 4 + m.CH / 2.0, k.cx, k.cy);
    k.scale = std::hypot(c.transform[0], c.transform[1]);
    k.rotation = std::atan2(-c.transform[1], c.transform[0]) * 180 / std::numbers::pi;
    k.alpha = c.args.back();
    k.tint = Colour{static_cast<std::uint8_t>(c.args[9]), static_cast<std::uint8_t>(c.args[10]),
                    static_cast<std::uint8_t>(c.args[11])};
    out.push_back(k);
  }
  return out;
}

}  // namespace pesten::testing
