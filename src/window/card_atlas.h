// SPDX-License-Identifier: GPL-3.0-or-later
// The card atlas's cells: 10 x 6 cells of (CW + 10) x (CH + 10) pixels, the 55 faces
// suit-major, then the five back designs.
#pragma once

#include "cards/card.h"

namespace pesten {

struct AtlasCell {
  int x = 0, y = 0;  // the cell's top-left in the atlas
};

// The face cell of a card (0..54); a record that matches no face gives cell 0.
int atlas_face_cell(const Card& card);
// The cell of back design d (0..4).
int atlas_back_cell(int design);
AtlasCell atlas_cell_origin(int cell, int CW, int CH);
int atlas_width(int CW);
int atlas_height(int CH);

}  // namespace pesten
