// SPDX-License-Identifier: GPL-3.0-or-later
// The table's pace, side by side: a computer seat's wait, a card's flight, the shuffle, and
// the lengths of the sounds the table waits for. Together they set how long a move takes: a
// computer's move is its 46-frame wait, a three-frame take-card sound and a 10-frame flight,
// 59 frames, just under a second, at the normal pace. The sounds are synthesized at these lengths,
// so the pace lives here, below the platform and the table alike. Frames are at 60 a second; every
// per-frame step is multiplied by game_speed(), so the pace is the same at 30.
#pragma once

namespace pesten {

// A computer seat acts once it has waited more than this many counted frames.
inline constexpr double kComputerWait = 45;
// A card's flight advances this many per cent a frame: ten steps from hand to pile.
inline constexpr double kFlightStep = 10;

// The player's choice of pace: how long the computer seats wait and the cards fly. Relaxed
// takes one and a half times as long as normal, fast half as long.
enum class Pace { normal = 0, relaxed = 1, fast = 2 };
inline constexpr int kMostPace = 2;

// Frames a computer seat waits before it acts: 46 at the normal pace, 69 relaxed, 23 fast.
constexpr int computer_wait_frames(Pace p) {
  const int normal = static_cast<int>(kComputerWait) + 1;
  return p == Pace::relaxed ? normal * 3 / 2 : p == Pace::fast ? normal / 2 : normal;
}
// The wait as the counted mark that turn_time must pass.
constexpr double computer_wait(Pace p) {
  return computer_wait_frames(p) - 1;
}
// Frames a card flies: 10 at the normal pace, 15 relaxed, 5 fast.
constexpr int flight_frames(Pace p) {
  const int normal = static_cast<int>(100 / kFlightStep);
  return p == Pace::relaxed ? normal * 3 / 2 : p == Pace::fast ? normal / 2 : normal;
}
// Per cent a flight advances a frame; the last step is cut at 100.
constexpr double flight_step(Pace p) {
  return p == Pace::normal ? kFlightStep : 100.0 / flight_frames(p);
}
// A number read from a file as a pace: anything unknown is the normal pace.
constexpr Pace pace_of(int value) {
  return value >= 0 && value <= kMostPace ? static_cast<Pace>(value) : Pace::normal;
}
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
