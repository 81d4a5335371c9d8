// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/replay.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/text_dialog.h"

namespace pesten {
namespace {

using Kind = ReplayEvent::Kind;

// The file name passed here is only the label that error messages start with.
ReplayParse parse(const std::string& text) {
  std::istringstream in(text);
  return parse_replay(in, "moves.txt");
}

TEST(Replay, ParsesEveryEventIntoItsFrames) {
  const ReplayParse r = parse(
      "# a whole session\n"
      "\n"
      "0 move 10 20\n"
      "2 click 30.5 40   # a tap\n"
      "3 key Backspace\n"
      "4 hold f5 3\n"
      "5 text Jan # de Vries\n"
      "6 cancel\n"
      "7 resize 320 480\n"
      "8 shot out/frame 8.png\n");
  ASSERT_EQ(r.error, "");
  const Replay& p = r.replay;
  // The click, key and hold add releases in later frames, but none falls beyond the shot in frame
  // 8.
  EXPECT_EQ(p.last_frame(), 8);
  ASSERT_EQ(p.at(0).size(), 1u);
  EXPECT_EQ(p.at(0)[0]->kind, Kind::move);
  EXPECT_EQ(p.at(0)[0]->y, 20);
  // A click is a press now and a release in the next frame, where the pointer was.
  ASSERT_EQ(p.at(2).size(), 1u);
  EXPECT_EQ(p.at(2)[0]->kind, Kind::press);
  EXPECT_EQ(p.at(2)[0]->x, 30.5);
  // Frame 3: the click's release comes before the key goes down.
  ASSERT_EQ(p.at(3).size(), 2u);
  EXPECT_EQ(p.at(3)[0]->kind, Kind::release);
  EXPECT_EQ(p.at(3)[1]->kind, Kind::key_down);
  // The key goes up one frame later, so in frame 4 Backspace's release comes first and f5's press
  // is the second event.
  EXPECT_EQ(p.at(3)[1]->key, Key::backspace);
  // Held for three frames: down in 4, up in 7.
  EXPECT_EQ(p.at(4)[1]->key, Key::f5);
  // Pressed in 4 and held for 3 gives the release in 4 + 3 = 7, ahead of the resize written for
  // that same frame.
  ASSERT_EQ(p.at(7).size(), 2u);
  EXPECT_EQ(p.at(7)[0]->kind, Kind::key_up);
  EXPECT_EQ(p.at(7)[0]->key, Key::f5);
  EXPECT_EQ(p.at(7)[1]->kind, Kind::resize);
  EXPECT_EQ(p.at(7)[1]->w, 320);
  // A text answer keeps the whole rest of its line; a file name too.
  EXPECT_EQ(p.at(5)[0]->text, "Jan # de Vries");
  EXPECT_EQ(p.at(6)[0]->kind, Kind::cancel);
  // The space stays in the file name, as the '#' does in the text answer, while after the click a
  // '#' starts a comment.
  EXPECT_EQ(p.at(8)[0]->text, "out/frame 8.png");
}

// Each case breaks one line: its frame number, event name, argument count or argument value, and
// the message quotes the offending word where there is one.
TEST(Replay, MalformedLinesNameTheirLine) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"x move 1 2", "bad frame number 'x'"},
      {"-1 move 1 2", "bad frame number '-1'"},
      {"3", "missing event"},
      {"3 jump 1 2", "unknown event 'jump'"},
      {"3 move 1", "'move' takes 2 arguments"},
      {"3 press 1 2 3", "'press' takes 2 arguments"},
      {"3 click a b", "bad position"},
      {"3 key", "'key' takes a key name"},
      {"3 key Banana", "unknown key 'Banana'"},
      {"3 hold W", "'hold' takes a key name and a count"},
      {"3 hold W 0", "bad count '0'"},
      {"3 cancel now", "'cancel' takes 0 arguments"},
      {"3 resize 0 100", "bad size"},
      {"3 resize 100", "'resize' takes 2 arguments"},
      {"3 shot", "'shot' takes a file name"},
  };
  for (const auto& c : cases) {
    // The bad line comes third, so the comment line before it must count towards the line number.
    const ReplayParse r = parse("0 move 1 1\n# fine so far\n" + std::string(c.line) + "\n");
    EXPECT_EQ(r.error, std::string("moves.txt:3: ") + c.error) << c.line;
    EXPECT_TRUE(r.replay.events.empty());
  }
}

TEST(Replay, KeyNamesAreSdlsInAnyCase) {
  EXPECT_EQ(key_from_name("Return"), Key::enter);
  EXPECT_EQ(key_from_name("escape"), Key::escape);
  // Android's back button, under SDL's name, is the same key as Backspace.
  EXPECT_EQ(key_from_name("AC Back"), Key::backspace);
  EXPECT_EQ(key_from_name("w"), Key::w);
  EXPECT_EQ(key_from_name("F2"), Key::f2);  // the store's settings pane
  EXPECT_EQ(key_from_name("F6"), std::nullopt);
  // This key name holds a space, so the count has to be the last word and the name all the words
  // before it. Down in frame 1 and held for 2, the key goes up in frame 3.
  const ReplayParse r = parse("1 hold AC Back 2\n");
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.replay.at(3)[0]->kind, Kind::key_up);
}

TEST(Replay, EventsActOnTheInputAndTheDialog) {
  const ReplayParse r = parse("0 press 5 6\n0 key W\n1 text Anna\n");
  ASSERT_EQ(r.error, "");
  InputState in;
  TextDialog dialog;
  // The dialog is open before any event is applied, so the text in frame 1 has a question to
  // answer.
  dialog.open("#What is your name?#", "You");
  for (const ReplayEvent* e : r.replay.at(0)) EXPECT_TRUE(apply_replay_event(*e, in, dialog));
  EXPECT_TRUE(in.pressed && in.held);
  EXPECT_EQ(in.pointer_x, 5);
  EXPECT_TRUE(in.key_press(Key::w) && in.key_down(Key::w));
  // Marks the step from frame 0 to frame 1; the held button has to outlast it.
  in.begin_frame();
  // Frame 1 holds two events: the release that the key event of frame 0 left behind, and the text
  // answer.
  for (const ReplayEvent* e : r.replay.at(1)) apply_replay_event(*e, in, dialog);
  EXPECT_FALSE(in.key_down(Key::w));
  EXPECT_TRUE(in.held);  // a press without a release stays held
  const auto answer = dialog.take_result();
  ASSERT_TRUE(answer);
  // One text event both fills in the answer and confirms it; no separate key press is needed.
  EXPECT_TRUE(answer->confirmed);
  EXPECT_EQ(answer->text, "Anna");
}

// A click or hold releases in a later frame, so the sum must fit as well as the number read. The
// first case would release at 1 plus the largest 64-bit value, while twenty nines do not fit even
// before adding. The hold of 11 overflows nothing but ends at 1000000000001, one past the last
// release frame allowed.
TEST(Replay, FramesThatWouldOverflowAreMalformedLines) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"1 hold W 9223372036854775807", "moves.txt:2: bad count '9223372036854775807'"},
      {"9223372036854775807 click 10 10", "moves.txt:2: bad frame number '9223372036854775807'"},
      {"9223372036854775806 move 10 10", "moves.txt:2: bad frame number '9223372036854775806'"},
      {"99999999999999999999 move 1 1", "moves.txt:2: bad frame number '99999999999999999999'"},
      {"999999999990 hold W 11", "moves.txt:2: bad count '11'"},
  };
  for (const auto& c : cases) {
    const ReplayParse r = parse(std::string("0 move 1 1\n") + c.line + "\n");
    EXPECT_EQ(r.error, c.error) << c.line;
    EXPECT_TRUE(r.replay.events.empty()) << c.line;
  }
  // The latest frames that may be given still end a run.
  const ReplayParse r = parse("999999999990 hold W 10\n999999999999 click 1 1\n");
  EXPECT_EQ(r.error, "");
  // Both lines end on the same frame: 999999999990 + 10 and 999999999999 + 1.
  EXPECT_EQ(r.replay.last_frame(), 1000000000000L);
}

// A file that cannot be opened is reported through the same error field as a malformed line.
TEST(Replay, UnreadableFileIsAnError) {
  EXPECT_NE(load_replay("/nonexistent/moves.txt").error, "");
}

}  // namespace
}  // namespace pesten
