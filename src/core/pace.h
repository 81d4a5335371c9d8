// The table's pace, side by side: a computer seat's wait, a card's flight, the shuffle, and
// the lengths of the sounds the table waits for. Together they set how long a move takes: a
// computer's move is its 46-frame wait, a three-frame take-card sound and a 10-frame flight,
// 59 frames, just under a second. The sounds are synthesized at these lengths, so the pace
// lives here, below the platform and the table alike. Frames are at 60 a second; every
// per-frame step is multiplied by game_speed(), so the pace is the same at 30.
#pragma once

namespace pesten {

// A computer seat acts once it has waited more than this many counted frames.
inline constexpr double kComputerWait = 45;
// A card's flight advances this many per cent a frame: ten steps from hand to pile.
inline constexpr double kFlightStep = 10;
// The shuffle animation runs to 100 per cent; the scramble sound starts part of the way in,
// and is over by the animation's end: 0.6 s is 36 of the 40 frames left.
inline constexpr double kShuffleScrambleAt = 60;
inline constexpr double kShuffleEnd = 100;

// Sound lengths in seconds; each is a whole number of samples. The table waits while a
// take-card sound plays, so those stay at three frames.
inline constexpr double kTakeCardSeconds[3] = {0.05, 0.05, 0.05};
inline constexpr double kShuffleSeconds = 1.0;
inline constexpr double kScrambleSeconds = 0.6;

}  // namespace pesten
