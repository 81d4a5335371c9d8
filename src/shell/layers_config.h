// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes and timings of our own platform layers: the store's app bar and settings pane and the
// mobile ads banner. Lengths ending in _s are in units of the drawing scale S (a 600-pixel
// window side); the rest are pixels or frames at 60 frames per second.
#pragma once

#include "core/types.h"

namespace pesten::layers {

// The app bar: a strip along the bottom edge, about as tall as a card is wide, so that a
// thumb hits its buttons on a phone-sized window and it hides little of the table.
inline constexpr double kBarHeight_s = 84;
inline constexpr double kButtonWidth_s = 84;   // one command's slot
inline constexpr double kButtonRadius_s = 20;  // the round frame round the icon
inline constexpr double kIconTop_s = 10;       // frame's top below the bar's top edge
inline constexpr double kLabelScale_s = 0.42;  // label text, font_info, at most
inline constexpr double kLabelGap_s = 4;       // label's top below the frame
inline constexpr double kLabelPad_s = 4;       // the least room either side of a label
// On a small window the bar grows, in CSS pixels, to give its labels two legible lines
// (kLegibleLine each) in a slot wide enough for a word of them.
inline constexpr int kLabelLines = 2;
inline constexpr double kLeastButtonWidth = 64;
inline constexpr double kTooltipScale_s = 0.42;  // tooltip text
inline constexpr double kBarAlpha = 0.9;
inline constexpr Colour kBarColour{34, 34, 34};
inline constexpr Colour kButtonHover{70, 70, 70};
inline constexpr Colour kTooltipColour{250, 250, 250};

// A long press opens the bar as a right click does: half a second without moving further
// than a fingertip's width.
inline constexpr int kLongPressFrames = 30;
inline constexpr double kLongPressSlop = 12;  // pixels

// The settings pane slides over the right edge; the key that opens it (the store opens it
// with Windows+I; we take a key that no other part of the game uses).
inline constexpr Key kSettingsKey = Key::f2;
inline constexpr double kPaneWidth_s = 300;
inline constexpr double kPaneTitleScale_s = 0.8;
inline constexpr double kPaneEntryScale_s = 0.55;
inline constexpr double kPaneEntryHeight_s = 56;
inline constexpr double kPaneTop_s = 90;  // first entry's top edge
inline constexpr Colour kPaneColour{28, 28, 28};
inline constexpr Colour kPaneHover{60, 60, 60};

// The banner of size code 1: the standard 320 x 50 mobile banner, in window pixels.
inline constexpr int kBannerWidth = 320;
inline constexpr int kBannerHeight = 50;
inline constexpr Colour kBannerColour{230, 230, 230};
inline constexpr Colour kBannerText{90, 90, 90};

}  // namespace pesten::layers
