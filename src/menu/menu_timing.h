// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's clock marks, steps, decoration constants and sizes. Frames are counted at 60 a second;
// every step is multiplied by game_speed().
#pragma once

#include "core/translate.h"
#include "core/types.h"

namespace pesten::menu_timing {

// A fresh menu waits for its decoration: the title pops in from 30, the page opens from 70,
// so the player sees the table and the falling cards before any button.
inline constexpr double kTitleStart = 30;
inline constexpr double kPageOpenStart = 70;
// The in-game menu starts past every mark so that its page opens at once.
inline constexpr double kInGameStart = 100;

// Page flips: 10 per cent a frame, so each half of a flip takes 10 frames.
inline constexpr double kFlipStep = 10;

// Veil, falling cards and arrows fade in from 10 over 30 frames.
inline constexpr double kFadeStart = 10;
inline constexpr double kFadeLength = 30;

// Title words: grow for 25 frames, then settle back for 6; the second word trails by 10.
inline constexpr double kZubStep = 0.05;
inline constexpr double kZub1Grow = 30, kZub1Shrink = 56, kZub1End = 62;
inline constexpr double kZub2Grow = 40, kZub2Shrink = 66, kZub2End = 72;

// Falling cards, in menu units (600 span the window's shorter side).
inline constexpr int kFallingCards = 55;
inline constexpr double kFallSpeed = 1.5;
inline constexpr double kFirstHeight = 900;  // just below the window in landscape
inline constexpr double kGapMin = 80, kGapMax = 100;
inline constexpr double kTiltMin = -10, kTiltMax = 10;
inline constexpr double kBackAbove = 100;  // the back is drawn this far above the face
// Spin per window height by index mod 4: the columns twirl both ways.
inline constexpr double kSpin[4] = {102, -85, -112, 78};

// Targets' places, in units of the drawing scale S.
inline constexpr double kButtonGap = 160;  // between button centres, times S
inline constexpr double kArrowGap = 320;   // from the middle to an arrow in landscape, times S
inline constexpr double kHalfSquare = 64;  // half the side of a target's square, times S

// Button faces, labels and arrows.
inline constexpr Colour kSilver{192, 192, 192};
inline constexpr double kFaceScale = 0.5;
inline constexpr double kCountScale = 0.8;
inline constexpr double kNameScale = 0.5;
inline constexpr double kNameMaxWidth = 120;  // the name stays inside the button's face
inline constexpr double kTextScale = 0.45;
// A button's words shrink to stay inside its face, as the name and the statistics do.
inline constexpr double kWordsMaxWidth = 120, kWordsMaxHeight = 116;
// On a touch screen the words may reach past their square, short of the next button's: a
// phone's words must stay legible before they fit the face.
inline constexpr double kWordsTouchWidth = kButtonGap - 8;
inline constexpr double kFiguresMaxSize = 116;    // the statistics stay inside the button's face
inline constexpr double kFiguresMostWidth = 0.9;  // of the window, where legible ones cannot
inline constexpr double kArrowScale = 0.4;
inline constexpr double kPreviewSize = 224;  // the corner of a background shown on its button

// The settings page's sound switch, in the top-left corner, clear of the title, the buttons
// and the banner ads and app bar along the bottom edge.
// The box is as wide as the longer of the two in the language in use.
inline constexpr const char* kSoundOn = N_("Sound on");
inline constexpr const char* kSoundOff = N_("Sound off");
inline constexpr double kSoundInset = 16;  // times S, from the window's corner
inline constexpr double kSoundPad = 14;    // times S, round the words
inline constexpr double kSoundTextScale = 0.45;
inline constexpr double kSoundMaxWidth = 150;  // times S: the words stay clear of the title
inline constexpr double kSoundBoxAlpha = 0.6;
inline constexpr const char* kQuitWord = N_("Quit");  // in a box as the sound switch's, mirrored
// The sound switch stands over the falling cards: its box hides them, where Quit's lets the
// main page's cards show through.
inline constexpr double kSoundSwitchAlpha = 0.9;

// A toggle's look: off (the game's own rule, a switch turned off) a dimmed face and no lamp
// lit; on, a bright face and a lit lamp (menu_toggles.h).
inline constexpr Colour kOffFace{120, 120, 120};
inline constexpr Colour kOffFaceLit{165, 165, 165};
inline constexpr double kOffWordsAlpha = 0.7;
inline constexpr Colour kLampOn{120, 235, 110};
inline constexpr Colour kLampOff{40, 40, 40};
inline constexpr double kLampY = 46;           // times S, below the face's centre
inline constexpr double kLampRadius = 9;       // times S
inline constexpr double kLampGap = 26;         // times S, between lamps' centres
inline constexpr double kWordsAboveLamps = 6;  // times S: the words make room for the lamps

// The page's line about its focused toggle, on a dark box under the buttons.
inline constexpr double kAboutGap = 10;  // times S, from the buttons and the bottom edge
inline constexpr double kAboutScale = 0.45;
inline constexpr double kAboutPad = 6;  // times S, round the words
inline constexpr double kAboutBoxAlpha = 0.75;

// The in-game menu's title over the buttons and the words under its way back to the table.
inline constexpr const char* kInGameTitle = N_("GAME PAUSED");
inline constexpr const char* kBackToTable = N_("BACK TO#THE TABLE");
inline constexpr double kInGameTitleScale = 0.9;
inline constexpr double kBackLabelScale = 0.35;
inline constexpr double kBackLabelGap = 4;  // times S, under the arrow

}  // namespace pesten::menu_timing
