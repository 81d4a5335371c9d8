// SPDX-License-Identifier: GPL-3.0-or-later
// What a recorded frame put on the screen, as boxes in window pixels, and which of the things
// a player must read something else was drawn over.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/types.h"
#include "platform/headless/recording_draw.h"
#include "platform/sprites.h"

namespace pesten::testing {

// The sizes of texts and pictures as the real backend draws them, at scale 1.
class Measure {
 public:
  virtual ~Measure() = default;
  virtual double line_skip(FontId f) const = 0;
  // The widest line of `s` in `f`; `one_line`: "#" is a character, not a break.
  virtual double text_width(FontId f, const std::string& s, bool one_line) const = 0;
  virtual std::pair<double, double> sprite_size(SpriteId s) const = 0;
};

struct Corner {
  double x = 0, y = 0;
};

enum class Drawn {
  text,   // a text call
  card,   // a card copied from the atlas
  arrow,  // the turn arrow
  shape,  // anything else: a panel, a button's face, a picture
};

struct DrawnItem {
  Drawn kind = Drawn::shape;
  std::string text;                // a text's words
  Rect box;                        // its box on the screen, turned boxes by their bounds
  Corner quad[4];                  // its corners on the screen, in order round the box
  double line = 0;                 // a text's line height on the screen
  double scale = 1, rotation = 0;  // a card's
  int cell = -1;                   // a card's atlas cell
  int sprite = -1;                 // a picture's SpriteId
  bool veil = false;      // a shape over the whole screen, or a bar across it: a new layer starts
  bool readable = false;  // a thing the player must see whole
  std::size_t call = 0;   // its place among the recorded calls
};

// The box of a text call: its anchor, alignment, turn and the transform.
Rect text_box(const DrawCall& c, const Measure& m, double* line = nullptr);

// Every call on the screen (not into a target) that shows: alpha above 0.05, a size above 0.
// Texts, cards and the arrow are readable; the caller marks other shapes it wants kept clear.
std::vector<DrawnItem> drawn_items(const RecordingDraw& d, const Measure& m, ImageId atlas,
                                   double w, double h);

// Whether two items overlap by more than `slack` across every side of either: turned boxes as
// they lie, not by their bounds.
bool items_meet(const DrawnItem& a, const DrawnItem& b, double slack);

struct Covering {
  std::size_t under, over;  // indexes into the items
};
// Every readable item that an item drawn after it, in the same layer, overlaps by more than
// `slack`. Not counted: a text over its own words (its shadow, its outline); a card over a
// card of the same turn and size (a hand's fan), of the same face (a pile's layers, the
// shuffle's backs) or of another size (one in flight or lifted, passing over); a card drawn larger
// than the table's (one in flight, passing over); a text whose centre lies on a readable shape (its
// label); one sign over another (one character each, whose line boxes overstate their ink); lines
// and circles (sparks and flashes).
std::vector<Covering> coverings(const std::vector<DrawnItem>& items, double slack);

}  // namespace pesten::testing
