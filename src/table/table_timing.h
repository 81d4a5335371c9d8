// SPDX-License-Identifier: GPL-3.0-or-later
// The table's timings, fixed amounts and drawn sizes. Frame counts are at 60 frames per second;
// every per-frame step is multiplied by game_speed(), so the pace is the same at 30.
#pragma once

#include "cards/card.h"
// The computer's wait, the flight and the shuffle are set beside the card sounds' lengths.
#include "core/pace.h"
#include "core/types.h"

namespace pesten {

// Frames a table message stays up. Longer than the computer's wait, so a move that shows a
// message is read before the next seat acts.
inline constexpr double kMessageFrames = 75;
// The help square at the window's top-right corner, in units of the drawing scale.
inline constexpr double kHelpSquare = 128;

// Cards in one deck, and what a two and a joker add to the pending penalty.
inline constexpr int kDeckSize = kCardsPerDeck;
inline constexpr int kTwoPenalty = 2;
inline constexpr int kJokerPenalty = 5;
// The most decks a deal plays with: the first and one extra. Long penalty chains would
// otherwise add decks faster than hands empty and a deal would never end (with four, hands of
// fifty cards still pass penalties round for millions of frames). At the bound a penalty is
// taken as far as the deck goes and the rest is let off.
inline constexpr int kMostDecks = 2;
// With every deck in play, laid cards are soon drawn back and the hands even out rather than
// empty, so such a deal could run for hours: the deck is refilled from the stack this many
// times, and when it runs out after that the deal ends as it stands. Deals that end on their
// own rarely need more than five.
inline constexpr int kMostBoundRecycles = 10;

// The deck's drawn pile climbs a little with every card; its hit area climbs with it.
inline constexpr double kDeckStepX = 0.2;
inline constexpr double kDeckStepY = 0.1;

// Drawn sizes and opacities; lengths marked "× S" are designed for a 600-pixel window side.
inline constexpr double kArrowScale = 0.3;
// With hints, seat 1's cards that may not be laid are copied darkened by this.
inline constexpr Colour kDimmedCard{140, 140, 140};
inline constexpr double kNameShadowX = 3, kNameShadowY = 2, kShadowAlpha = 0.5;
inline constexpr double kSuitIndicatorScale = 1, kSmallSuitScale = 0.4, kSmallSuitOffset = 12;
// With four colours the indicator's glyphs have a white rim this wide (× the glyph's scale,
// and at least kFourColourMinRim pixels): green and blue sink into the cloths otherwise.
inline constexpr double kFourColourRim = 3, kFourColourMinRim = 3;
inline constexpr int kCardsPerPileLayer = 5;
inline constexpr double kLiftedCard = 0.1;  // × CH, the hovered card rises
// With hints, the cards of seat 1 that may be laid rise this much (x CH) while it may act.
inline constexpr double kHintLift = 0.05;
// When seat 1 has no card it may lay, the deck glows after this many frames: it fades in,
// pulses a few times and then stays lit, so a table left waiting costs no drawing.
inline constexpr double kDeckGlowWait = 90, kDeckGlowFade = 20, kDeckGlowPeriod = 60;
inline constexpr int kDeckGlowPulses = 3;
inline constexpr double kDeckGlowEnd =
    kDeckGlowWait + kDeckGlowFade + kDeckGlowPulses * kDeckGlowPeriod;
// The glow's colour, its reach beyond the deck (x CH, within the room the banners keep clear
// round the piles) and its strength at full.
inline constexpr Colour kDeckGlow{255, 214, 96};
inline constexpr double kDeckGlowReach = 0.05, kDeckGlowAlpha = 0.6;
// A card's corner index (its number or letter and the suit under it) reaches a little under
// 0.27 CW across and 0.28 CH down from the corner. Seat 1's cards are spaced at least
// kIndexRoom apart so that the next card leaves the index whole; a hand that needs less goes
// into up to kMostHandRows rows, each kHandRowStep below the one before and in front of it,
// lifted so that the last row lies where the one row would.
inline constexpr double kIndexRoom = 0.3, kHandRowStep = 0.31;
inline constexpr int kMostHandRows = 3;
// A card drawn to seat 1 shows its back until its flight is this far (0..100), then its face.
inline constexpr double kFlightTurnOver = 50;
inline constexpr double kHelpIconInset = 32, kHelpIconScale = 0.25;
// The menu button mirrors the help icon in the other corner: a dark disc of the icon's size
// with three bars, and a square of its own that stays clear of the seats' names and hands.
inline constexpr double kMenuSquare = 64;
inline constexpr double kMenuIconRadius = 26, kMenuBarHalf = 12, kMenuBarGap = 8,
                        kMenuBarHeight = 4;
inline constexpr double kMenuIconAlpha = 0.6;
inline constexpr Colour kMenuBarDim{192, 192, 192};
inline constexpr double kBannerRadius = 40;  // × S
inline constexpr double kBannerTextScale = 0.5;
inline constexpr double kBannerMargin =
    8;  // × S, the least room from a banner to the window's edge
inline constexpr double kShuffleAlpha = 0.75;
inline constexpr double kShuffleCardScale = 0.4;
inline constexpr int kShuffleFirstCard = 12, kShuffleLastCard = -2;  // fifteen backs
inline constexpr double kMessageFade = 10;  // frames at each end of a message
// The "Last card!" button beside seat 1's hand, in card widths and heights.
inline constexpr double kCallButtonGap = 0.2, kCallButtonWidth = 1.6, kCallButtonHeight = 0.4;
inline constexpr double kCallTextRoom = 0.9;  // of the button's width, for its words
// Its corners (× its height) and colours: a red face lighter at the middle, lit under the
// pointer, and grey when a press would not call.
inline constexpr double kCallButtonRadius = 0.3;
inline constexpr Colour kCallButtonFace{214, 52, 40}, kCallButtonLit{240, 92, 70},
    kCallButtonEdge{130, 24, 18}, kCallButtonOff{110, 110, 110}, kCallTextOff{190, 190, 190};
// Seat names: their scale, and their backing's margins in lines of the name's height.
inline constexpr double kNameScale = 0.4;
inline constexpr double kNamePadX = 0.4, kNamePadY = 0.15, kNameBackingAlpha = 0.45;
// The banners and the suit chooser keep this far from the piles, × CH.
inline constexpr double kPileGap = 0.05;
// A banner's box: half as wide as 1.2 times its text; margins above and below the text, in
// lines; in portrait the room kept above it for the top seat's name, × CH.
inline constexpr double kBannerWidth = 0.6, kBannerPad = 0.3, kBannerTopRoom = 1.5;
// In a tall window a banner's box grows no taller than this many lines of its text; a
// landscape window never meets the limit.
inline constexpr double kBannerLines = 3.5, kShuffleLines = 7;
// The shuffle banner's cards, leaning, fill at most this part of its box's height.
inline constexpr double kShuffleCardRoom = 0.85;
// A suit button's glyph stands at most this part of the button's height.
inline constexpr double kGlyphRoom = 0.9;
// A suit button is at most this many times as wide as it is tall.
inline constexpr double kSuitButtonShape = 1.3;
// The suit chooser's buttons shrink in this many steps, to this part of their size at least,
// to find a place that covers no name or card.
inline constexpr int kSuitShrinkSteps = 10;
inline constexpr double kSuitLeastSize = 0.5;
// In portrait the row narrows by this part of what its buttons lose in height.
inline constexpr double kSuitRowNarrowing = 0.25;
// The room between a name's backing and the turn arrow beside it, × S.
inline constexpr double kArrowGap = 4;

}  // namespace pesten
