// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted input for --replay: one event a line, "FRAME EVENT ARGS", frames counted from 0,
// "#" starts a comment. Parsed in full before the first frame, so a bad line stops the run
// before anything happens.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/types.h"

namespace pesten {

class TextDialog;
class Game;

struct ReplayEvent {
  enum class Kind { move, press, release, key_down, key_up, text, cancel, resize, shot };
  long frame = 0;
  Kind kind = Kind::move;
  double x = 0, y = 0;  // move, press, release
  Key key = Key::backspace;
  int w = 0, h = 0;  // resize
  std::string text;  // text: the answer; shot: the file
};

struct Replay {
  std::vector<ReplayEvent> events;  // by frame; within a frame ups and releases come first
  // The last frame that holds an event, or -1 for none.
  long last_frame() const { return events.empty() ? -1 : events.back().frame; }
  // The events of one frame.
  std::vector<const ReplayEvent*> at(long frame) const;
};

struct ReplayParse {
  Replay replay;
  std::string error;  // "FILE:LINE: what is wrong"; empty when every line was good
};

ReplayParse parse_replay(std::istream& in, const std::string& name);
ReplayParse load_replay(const std::string& path);

// A key by the name SDL gives it ("Backspace", "Return", "F1", "W", ...), any case.
std::optional<Key> key_from_name(const std::string& name);

// Applies an input event (move, press, release, key, text, cancel) to the frame's input and
// the name dialog. Resize and shot belong to the loop; false for those.
bool apply_replay_event(const ReplayEvent& e, InputState& in, TextDialog& dialog);
// This frame's scripted events, the window's too; returns the files its shots go to, to be
// written after the frame's draw.
std::vector<std::string> apply_replay_frame(const Replay& replay, long frame, Game& g,
                                            TextDialog& dialog);

}  // namespace pesten
