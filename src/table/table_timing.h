// The table's timings, fixed amounts and drawn sizes. Frame counts are at 60 frames per second;
// every per-frame step is multiplied by game_speed(), so the pace is the same at 30.
#pragma once

#include "cards/card.h"
// The computer's wait, the flight and the shuffle are set beside the card sounds' lengths.
#include "core/pace.h"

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

// The deck's drawn pile climbs a little with every card; its hit area climbs with it.
inline constexpr double kDeckStepX = 0.2;
inline constexpr double kDeckStepY = 0.1;

// Drawn sizes and opacities; lengths marked "× S" are designed for a 600-pixel window side.
inline constexpr double kArrowScale = 0.3;
inline constexpr double kNameShadowX = 3, kNameShadowY = 2, kShadowAlpha = 0.5;
inline constexpr double kSuitIndicatorScale = 1, kSmallSuitScale = 0.4, kSmallSuitOffset = 12;
inline constexpr int kCardsPerPileLayer = 5;
inline constexpr double kLiftedCard = 0.1;  // × CH, the hovered card rises
inline constexpr double kHelpIconInset = 32, kHelpIconScale = 0.25;
inline constexpr double kBannerRadius = 40;  // × S
inline constexpr double kBannerTextScale = 0.5;
inline constexpr double kShuffleAlpha = 0.75;
inline constexpr double kShuffleCardScale = 0.4;
inline constexpr int kShuffleFirstCard = 12, kShuffleLastCard = -2;  // fifteen backs
inline constexpr double kMessageFade = 10;  // frames at each end of a message

}  // namespace pesten
