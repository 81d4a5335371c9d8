// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/replay.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>

#include "core/game.h"
#include "core/text.h"
#include "platform/text_dialog.h"
#include "run/run_limits.h"
#include "window/window_events.h"

namespace pesten {
namespace {

using Kind = ReplayEvent::Kind;

// Several names may share a key, as "Return" and "Enter" do; key_from_name takes the first row
// that matches.
struct KeyName {
  const char* name;
  Key key;
};

// SDL's names for the keys the game reads; "AC Back" is the phone's back key.
constexpr KeyName kKeyNames[] = {
    {"Backspace", Key::backspace},
    {"AC Back", Key::backspace},
    {"Return", Key::enter},
    {"Enter", Key::enter},
    {"Escape", Key::escape},
    {"F1", Key::f1},
    {"F2", Key::f2},
    {"F3", Key::f3},
    {"F4", Key::f4},
    {"F5", Key::f5},
    {"F11", Key::f11},
    {"W", Key::w},
    {"S", Key::s},
    {"R", Key::r},
    {"L", Key::l},
    {"K", Key::k},
    {"Left", Key::left},
    {"Right", Key::right},
    {"Home", Key::home},
    {"End", Key::end},
    {"Delete", Key::del},
    {"Up", Key::up},
    {"Down", Key::down},
    {"Space", Key::space},
    {"D", Key::d},
    {"M", Key::m},
    {"1", Key::digit_1},
    {"2", Key::digit_2},
    {"3", Key::digit_3},
    {"4", Key::digit_4},
};

bool same_name(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  // Both names must end together, or "F1" would match "F11".
  return i == a.size() && !b[i];
}

// Sort rank within a frame: ups and releases before downs and presses, so that a key struck
// again in the frame after its last stroke goes down afresh.
int rank(Kind k) {
  return k == Kind::key_up || k == Kind::release ? 0 : 1;
}

// The first word of a line and the rest after it, both trimmed.
std::pair<std::string, std::string> split_word(const std::string& s) {
  const std::string t = trim(s);
  const auto end = t.find_first_of(" \t");
  if (end == std::string::npos) return {t, ""};
  return {t.substr(0, end), trim(t.substr(end))};
}

// One line's event after its frame: the verb, its words and the rest of the line as written.
struct EventLine {
  long frame;
  std::string verb;
  std::vector<std::string> words;
  std::string rest;
};

// An error text when the event does not take `n` words.
std::string want_words(const EventLine& line, std::size_t n) {
  if (line.words.size() == n) return "";
  return "'" + line.verb + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
}

// move, press, release X Y; click X Y is a press and, the frame after, its release.
std::string parse_pointer(const EventLine& line, std::vector<ReplayEvent>& out) {
  if (auto err = want_words(line, 2); !err.empty()) return err;
  const std::optional<double> x = parse_number<double>(line.words[0]);
  const std::optional<double> y = parse_number<double>(line.words[1]);
  if (!x || !y) return "bad position";
  ReplayEvent e;
  e.frame = line.frame;
  e.x = *x;
  e.y = *y;
  if (line.verb == "click") {
    e.kind = Kind::press;
    out.push_back(e);
    e.frame = line.frame + 1;
    e.kind = Kind::release;
  } else {
    e.kind = line.verb == "move" ? Kind::move : line.verb == "press" ? Kind::press : Kind::release;
  }
  out.push_back(e);
  return "";
}

// key NAME, hold NAME COUNT: the key goes down, and up again after one frame or COUNT.
std::string parse_key(const EventLine& line, std::vector<ReplayEvent>& out) {
  std::vector<std::string> words = line.words;
  // Key names may hold a space ("AC Back"): the count, if any, is the last word.
  long count = 1;
  if (line.verb == "hold") {
    if (words.size() < 2) return "'hold' takes a key name and a count";
    const std::optional<long> n = parse_number<long>(words.back());
    if (!n || *n < 1 || *n > kLatestFrame - line.frame) return "bad count '" + words.back() + "'";
    count = *n;
    words.pop_back();
  }
  if (words.empty()) return "'" + line.verb + "' takes a key name";
  std::string name = words[0];
  for (std::size_t i = 1; i < words.size(); ++i) name += " " + words[i];
  const auto key = key_from_name(name);
  if (!key) return "unknown key '" + name + "'";
  ReplayEvent e;
  e.frame = line.frame;
  e.key = *key;
  e.kind = Kind::key_down;
  out.push_back(e);
  e.kind = Kind::key_up;
  e.frame = line.frame + count;
  out.push_back(e);
  return "";
}

// text STRING answers the name dialog with the rest of the line, spaces and all.
std::string parse_text(const EventLine& line, std::vector<ReplayEvent>& out) {
  ReplayEvent e;
  e.frame = line.frame;
  e.kind = Kind::text;
  e.text = line.rest;
  out.push_back(e);
  return "";
}

std::string parse_cancel(const EventLine& line, std::vector<ReplayEvent>& out) {
  if (auto err = want_words(line, 0); !err.empty()) return err;
  ReplayEvent e;
  e.frame = line.frame;
  e.kind = Kind::cancel;
  out.push_back(e);
  return "";
}

std::string parse_resize(const EventLine& line, std::vector<ReplayEvent>& out) {
  if (auto err = want_words(line, 2); !err.empty()) return err;
  const std::optional<int> w = parse_number<int>(line.words[0]);
  const std::optional<int> h = parse_number<int>(line.words[1]);
  if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return "bad size";
  ReplayEvent e;
  e.frame = line.frame;
  e.w = *w;
  e.h = *h;
  e.kind = Kind::resize;
  out.push_back(e);
  return "";
}

// shot FILE: the file name is the rest of the line, spaces and all.
std::string parse_shot(const EventLine& line, std::vector<ReplayEvent>& out) {
  if (line.rest.empty()) return "'shot' takes a file name";
  ReplayEvent e;
  e.frame = line.frame;
  e.kind = Kind::shot;
  e.text = line.rest;
  out.push_back(e);
  return "";
}

struct EventVerb {
  const char* verb;
  std::string (*parse)(const EventLine&, std::vector<ReplayEvent>&);
};

constexpr EventVerb kVerbs[] = {
    {"move", parse_pointer},  {"press", parse_pointer}, {"release", parse_pointer},
    {"click", parse_pointer}, {"key", parse_key},       {"hold", parse_key},
    {"text", parse_text},     {"cancel", parse_cancel}, {"resize", parse_resize},
    {"shot", parse_shot},
};

// Parses one line's event after its frame; an error text when it is malformed.
std::string parse_event(long frame, const std::string& verb, const std::string& rest,
                        std::vector<ReplayEvent>& out) {
  for (const EventVerb& v : kVerbs) {
    if (verb != v.verb) continue;
    EventLine line{frame, verb, {}, rest};
    std::istringstream args(rest);
    for (std::string w; args >> w;) line.words.push_back(w);
    return v.parse(line, out);
  }
  return "unknown event '" + verb + "'";
}

}  // namespace

std::optional<Key> key_from_name(const std::string& name) {
  for (const KeyName& k : kKeyNames)
    if (same_name(name, k.name)) return k.key;
  return std::nullopt;
}

std::vector<const ReplayEvent*> Replay::at(long frame) const {
  // Needs events sorted by frame: this finds the first one not earlier than the frame, and the
  // loop below stops at the first later one.
  auto lo = std::lower_bound(events.begin(), events.end(), frame,
                             [](const ReplayEvent& e, long f) { return e.frame < f; });
  std::vector<const ReplayEvent*> out;
  // The pointers refer into events and hold only while that list is unchanged.
  for (; lo != events.end() && lo->frame == frame; ++lo) out.push_back(&*lo);
  return out;
}

ReplayParse parse_replay(std::istream& in, const std::string& name) {
  ReplayParse r;
  std::string raw;
  for (int line_no = 1; std::getline(in, raw); ++line_no) {
    auto [frame_word, after_frame] = split_word(raw);
    auto [verb, rest] = split_word(after_frame);
    // A text answer may hold "#" (a name can), so only other lines lose their comment.
    if (verb != "text") {
      std::tie(frame_word, after_frame) = split_word(raw.substr(0, raw.find('#')));
      std::tie(verb, rest) = split_word(after_frame);
    }
    if (frame_word.empty()) continue;
    const std::optional<long> frame = parse_number<long>(frame_word);
    std::string error;
    // The frame after a click (and after the last event) must still be a frame.
    if (!frame || *frame < 0 || *frame >= kLatestFrame) {
      error = "bad frame number '" + frame_word + "'";
    } else if (verb.empty()) {
      error = "missing event";
    } else {
      error = parse_event(*frame, verb, rest, r.replay.events);
    }
    if (!error.empty()) {
      r.error = name + ":" + std::to_string(line_no) + ": " + error;
      r.replay.events.clear();
      return r;
    }
  }
  std::stable_sort(r.replay.events.begin(), r.replay.events.end(),
                   [](const ReplayEvent& a, const ReplayEvent& b) {
                     if (a.frame != b.frame) return a.frame < b.frame;
                     return rank(a.kind) < rank(b.kind);
                   });
  return r;
}

ReplayParse load_replay(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    ReplayParse r;
    r.error = path + ": no such file, or it cannot be read";
    return r;
  }
  return parse_replay(in, path);
}

bool apply_replay_event(const ReplayEvent& e, InputState& in, TextDialog& dialog) {
  switch (e.kind) {
    case Kind::move:
    case Kind::press:
    case Kind::release:
      // Presses and releases carry their own position, so no move is needed before them.
      in.pointer_x = e.x;
      in.pointer_y = e.y;
      // held lasts from the press to a release in this or a later frame; nothing here clears
      // pressed or released.
      if (e.kind == Kind::press) in.pressed = in.held = true;
      if (e.kind == Kind::release) {
        in.released = true;
        in.held = false;
      }
      return true;
    case Kind::key_down:
      in.key_pressed[static_cast<int>(e.key)] = true;
      in.key_held[static_cast<int>(e.key)] = true;
      return true;
    case Kind::key_up:
      // Only held is cleared; key_pressed keeps whatever an earlier event in the frame set.
      in.key_held[static_cast<int>(e.key)] = false;
      return true;
    case Kind::text:
      dialog.answer(true, e.text);
      return true;
    case Kind::cancel:
      // The dialog's current text goes along with the refusal, since a cancel event carries none.
      dialog.answer(false, dialog.text());
      return true;
    case Kind::resize:
    case Kind::shot:
      return false;
  }
  return false;
}

std::vector<std::string> apply_replay_frame(const Replay& replay, long frame, Game& g,
                                            TextDialog& dialog) {
  std::vector<std::string> shots;
  for (const ReplayEvent* e : replay.at(frame)) {
    const bool answers = e->kind == ReplayEvent::Kind::text || e->kind == ReplayEvent::Kind::cancel;
    if (answers && !dialog.is_open())
      std::fprintf(stderr, "Cannot answer at replay frame %ld: no dialog is open\n", frame);
    if (apply_replay_event(*e, g.input, dialog)) continue;
    if (e->kind == ReplayEvent::Kind::resize) {
      // As the player resizing the window would.
      g.runtime.set_window_size(e->w, e->h);
      window_resized(g);
    } else if (e->kind == ReplayEvent::Kind::shot) {
      shots.push_back(e->text);
    }
  }
  return shots;
}

}  // namespace pesten
