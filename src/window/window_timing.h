// SPDX-License-Identifier: GPL-3.0-or-later
// The window object's timings, and the sizes, colours and opacities of the drawn cards and their
// atlas, in one place. Lengths marked "× S" are designed for a 600-pixel window side and scaled
// with it; frames are at 60 a second.
#pragma once

#include "cards/card.h"
#include "core/types.h"

namespace pesten::render {

// --- Cross-fades --------------------------------------------------------------------------
// A background or card back fades in over 40 frames: 2.5 per cent a frame.
inline constexpr double kFadeStep = 2.5;

// --- One card -----------------------------------------------------------------------------
// The four-colour deck's clubs and diamonds, the inks of their court pictures; the courts'
// frames 4 and 5 are those two suits drawn in them.
inline constexpr Colour kFourColourClubs{14, 120, 42};
inline constexpr Colour kFourColourDiamonds{31, 79, 207};
inline constexpr int kFourColourCourtFrame = 4;  // clubs; diamonds the next
// Its blue joker is violet, ink and picture (the jokers' frame 3), so that it is not taken for
// a diamond at a glance.
inline constexpr Colour kFourColourBlueJoker{118, 44, 184};
inline constexpr int kFourColourBlueJokerFrame = 3;
inline constexpr double kCornerRadius = 12;  // × S, body, halo and shading alike
inline constexpr int kHaloLayers = 4;        // one pixel each, darkest next to the body
inline constexpr double kHaloAlpha = 0.2;
// The back image sits this far inside the body (× S), leaving a white border.
inline constexpr double kBackInset = 5;
// Shading: white at the centre, darkening evenly to about 8 % at the rim, so that a face
// still reads as white card stock.
inline constexpr Colour kShadeCentre{0, 0, 0};
inline constexpr Colour kShadeEdge{20, 20, 20};

// Corner indices (× S): the label, then the suit glyph under it, kept narrow enough that a
// white gap always parts them from the pips; the ten's two digits are drawn narrower.
inline constexpr double kLabelScale = 0.5, kLabelInset = 3, kTwoDigitSqueeze = 0.72;
inline constexpr double kIndexGlyphScale = 0.32, kIndexGlyphX = 3.5, kIndexGlyphY = 21;
// A joker spells J O K E R down its edge, one letter every 15 × S.
inline constexpr double kJokerLetterScale = 0.4, kJokerLetterStep = 15;
// Pips: 0.75 × S up to the eight, smaller for the crowded nine and ten.
inline constexpr double kPipScale = 0.75, kSmallPipScale = 0.6;
inline constexpr double kCourtScale = 0.5, kJokerScale = 0.4;

// --- The atlas ----------------------------------------------------------------------------
inline constexpr int kAtlasColumns = 10, kAtlasRows = 6;
// A cell is the body plus 5 pixels all round: the 3-pixel halo and a transparent gap so that
// linear filtering never pulls in a neighbour.
inline constexpr int kCellMargin = 5;
inline constexpr int kFirstBackCell = kCardsPerDeck;  // the faces fill cells 0..54
inline constexpr int kBackDesigns = 5;
// The atlas is drawn this many times larger and filtered down: smooth edges without
// anti-aliased shapes. 2 gives 4 samples a pixel and keeps a rebuild quick.
inline constexpr int kAtlasSupersample = 2;
// A window being resized draws its new atlas over several frames: the cells the last frame
// showed, then this many more a frame, so that no frame of a border drag stalls.
inline constexpr int kSpareCellsPerFrame = 4;

// --- Card backs ---------------------------------------------------------------------------
// Backs with lines and discs are drawn 2 x 2 = 4 times larger and halved twice: 16 samples a
// pixel, so thin diagonals come out smooth. They are small, so this costs little.
inline constexpr int kBackHalvings = 2;
// Lattice and ray lines, and the sunburst's outlines (× S), never thinner than a hairline.
inline constexpr double kBackLineWidth = 1.25, kBackMinLine = 0.75;

}  // namespace pesten::render
