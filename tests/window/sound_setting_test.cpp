// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on or off: saved as `sound` in [settings], read at start, switched with M.
#include <gtest/gtest.h>

#include "support/test_game.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::TestGame;

// Checks that the saved sound value, the muted flag and the audio volume agree, at the start and
// after a press of M. Each test puts its ini text in place before init, which reads it, and then
// compares the flag with the volume.
struct ReadCase {
  const char* ini;
  int muted;
};

TEST(SoundSetting, OnlyASavedZeroStartsMuted) {
  const ReadCase cases[] = {
      {"", 0},
      {"[settings]\nsound=1\n", 0},
      {"[settings]\nsound=0\n", 1},
      {"[settings]\nsound=loud\n", 0},
      {"[settings]\nsound=7\n", 0},
      {"[settings]\nsound=\n", 0},
      {"[settings]\nsound=0\nname=Bo\n", 1},
  };
  for (const ReadCase& c : cases) {
    TestGame t;
    t.write_ini(c.ini);
    init(t.game);
    EXPECT_EQ(t.game.window->audio_muted, c.muted) << c.ini;
    EXPECT_EQ(t.audio.volume(), c.muted ? 0 : 1) << c.ini;
    // A damaged value such as "loud" counts as sound on, but stays in the ini as it was.
    EXPECT_EQ(t.read_ini(), c.ini) << "reading writes nothing";
  }
}

TEST(SoundSetting, MSwitchesTheSoundAndTheNextRunKeepsIt) {
  TestGame first;
  init(first.game);
  first.frames(5);
  EXPECT_EQ(first.read_ini().find("sound"), std::string::npos) << "a fresh run writes no sound";
  first.key(Key::m);
  first.frame();
  EXPECT_EQ(first.game.window->audio_muted, 1);
  EXPECT_EQ(first.audio.volume(), 0);

  TestGame second;
  // The second game stands for the next run: it shares nothing with the first but this ini text.
  second.write_ini(first.read_ini());
  init(second.game);
  EXPECT_EQ(second.game.window->audio_muted, 1);
  EXPECT_EQ(second.audio.volume(), 0);
  second.key(Key::m);
  second.frame();
  EXPECT_EQ(second.game.window->audio_muted, 0);
  EXPECT_EQ(second.audio.volume(), 1);
  // Switching back on writes a 1 and does not remove the key.
  EXPECT_NE(second.read_ini().find("sound=1"), std::string::npos) << second.read_ini();
}

TEST(SoundSetting, MIsADesktopKey) {
  // The same press that mutes on the desktop leaves the flag at 0 here.
  TestGame t(800, 480, PlatformKind::android);
  init(t.game);
  t.key(Key::m);
  t.frame();
  EXPECT_EQ(t.game.window->audio_muted, 0);
}

}  // namespace
}  // namespace pesten
