// SPDX-License-Identifier: GPL-3.0-or-later
// The card art that depends on the window's size: the five backs and the atlas. A rebuild
// makes every image at once, so that they get the same ids however the drawing is spread,
// and then draws them a cell at a time: all in the frame of the rebuild, or (`spread`) the
// cells the last frame showed first and a few more every frame, so that dragging a window's
// border never stalls a frame. A cell that is drawn from before it is built is built then.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/types.h"
#include "window/card_backs.h"
#include "window/window_timing.h"

namespace pesten {

class Game;

inline constexpr int kAtlasCells = render::kFirstBackCell + render::kBackDesigns;

// The art of the last size, set aside by a resize that keeps the shorter side: the rebuild
// makes its images as always, and gives them these pixels in place of drawing them again.
struct KeptArt {
  // The backs that were finished.
  std::array<ImageId, render::kBackDesigns> backs{kNoImage, kNoImage, kNoImage, kNoImage, kNoImage};
  ImageId atlas = kNoImage;
  ImageId blank = kNoImage;  // while cells were left
  std::array<bool, kAtlasCells> built{};
  int cells_left = 0;

  bool any() const {
    return atlas != kNoImage ||
           std::any_of(backs.begin(), backs.end(), [](ImageId id) { return id != kNoImage; });
  }
  bool finished() const { return atlas != kNoImage && cells_left == 0; }
  // Whether the rebuild takes the blank from here rather than drawing it.
  bool spares_blank() const { return finished() || blank != kNoImage; }
};

struct CardArt {
  bool spread = false;  // a window that can be resized: rebuild over several frames
  // A window's first frame makes the images only if it draws a card (at its first card):
  // making them costs more than the rest of a first frame that shows none.
  bool lazy_first = false;
  bool on_demand = false;  // this frame makes the images at its first card
  // Per design, the stages still to draw; empty once the back is drawn.
  std::array<BackStages, render::kBackDesigns> backs{};
  ImageId blank = kNoImage;  // the halo and body, drawn large, while cells are left
  ImageId large = kNoImage;  // the cells' halos, bodies and marks, drawn large
  std::array<bool, kAtlasCells> built{};
  std::array<bool, kAtlasCells> shown{};  // drawn from since the last frame's rebuild step
  int cells_left = 0;
  int side = 0;         // the window's shorter side that the images are drawn for; 0 when none are
  std::string letters;  // the faces' letters (face_letters) that the atlas is drawn with
  KeptArt kept;
};

// The window's first drawing step: makes whatever is missing and draws what this frame owes.
void build_card_art(Game& g);
// Draws every cell and back still pending (before the atlas is read whole).
void finish_card_art(Game& g);
// Whether cells can be drawn: the images are there, made now if this frame left them to its
// first card. Keeps the drawing state as it was.
bool card_art_ready(Game& g);
// Cell c is drawn, built first if it was pending. Keeps the drawing state as it was.
void ready_atlas_cell(Game& g, int cell);
// Frees the backs, the atlas, any drawing aids still held and any art kept.
void drop_card_art(Game& g);
// Whether the backs and the atlas are drawn for the window's shorter side as it is now. Every
// image depends on that side alone, so a new size that keeps it (a border dragged along the
// longer side, a turn to portrait) looks the same with the old images.
bool card_art_fits(const Game& g);
// Whether nothing is left to draw: every cell and back drawn, nothing kept from another size.
bool card_art_settled(const Game& g);
// The images and how far they are drawn, no longer the window's: the next rebuild takes them.
KeptArt set_card_art_aside(Game& g);

// The steps, for the atlas's and the backs' own files: the atlas's images made (the old
// atlas freed) with every cell pending; the cells of a list drawn (those not yet); design d's back
// drawn if pending.
void reserve_card_atlas(Game& g);
// The halo and body that every cell copies, drawn into the atlas's blank image.
void draw_atlas_blank(Game& g, ImageId target);
void build_atlas_cells(Game& g, const std::vector<int>& cells);
// 0, 1, ... kAtlasCells - 1.
const std::vector<int>& all_atlas_cells();
void finish_back(Game& g, int design);

}  // namespace pesten
