// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "support/test_game.h"
#include "window/desktop_keys.h"

namespace pesten {
namespace {

using testing::TempDir;

// Checks which name the next screenshot gets and when the F1 key saves one. The name tests ask
// free_screenshot_name about a temporary folder and about a set of names. The key tests run frames
// of a whole game with F1 held and read the paths that its drawing layer was asked to save.
void touch(const std::string& path) {
  std::ofstream(path) << "x";
}

TEST(ScreenshotName, TakesTheFirstFreeNumberFillingGaps) {
  TempDir dir;
  EXPECT_EQ(free_screenshot_name(dir.path()), "scr1000.png");
  touch(dir.file("scr1000.png"));
  touch(dir.file("scr1002.png"));
  EXPECT_EQ(free_screenshot_name(dir.path()), "scr1001.png");
  touch(dir.file("scr1001.png"));
  EXPECT_EQ(free_screenshot_name(dir.path()), "scr1003.png");
  // Other files do not count.
  touch(dir.file("scr999.png"));
  touch(dir.file("scr1003.jpg"));
  EXPECT_EQ(free_screenshot_name(dir.path()), "scr1003.png");
}

TEST(ScreenshotName, RunsFrom1000To9999ThenNone) {
  std::set<std::string> taken;
  // Asking a set instead of a folder lets the test fill the whole range without creating thousands
  // of files.
  const auto is_taken = [&](const std::string& name) { return taken.count(name) > 0; };
  for (int i = 1000; i < 9999; ++i) taken.insert("scr" + std::to_string(i) + ".png");
  EXPECT_EQ(free_screenshot_name(is_taken), "scr9999.png");
  taken.insert("scr9999.png");
  EXPECT_EQ(free_screenshot_name(is_taken), std::nullopt);
}

// Writes a small file where the drawing layer is asked to save the frame.
class PngDraw : public RecordingDraw {
 public:
  bool save_png(const std::string& path) override {
    saved.push_back(path);
    // The file has to exist on disk, or the search in the next frame would find the same name free
    // again.
    std::ofstream(path) << "png";
    return true;
  }
  std::vector<std::string> saved;
};

struct ScreenshotGame {
  explicit ScreenshotGame(PlatformKind kind = PlatformKind::desktop)
      : runtime(800, 480, kind, dir.path()), game(runtime, draw, audio, random, dialog, fireworks) {
    init(game);
  }
  void hold_f1_frame() {
    game.input.key_held[static_cast<int>(Key::f1)] = true;
    run_frame(game);
    game.input.begin_frame();
  }
  // Members are initialised in the order declared here: the runtime needs the folder's path, and
  // the game is handed the objects above it, so it comes last.
  TempDir dir;
  HeadlessRuntime runtime;
  PngDraw draw;
  FrameAudio audio{runtime};
  Random random{1};
  TextDialog dialog;
  Fireworks fireworks{random};
  Game game;
};

TEST(ScreenshotKey, HeldF1SavesOneFileAFrameBesideTheSettings) {
  ScreenshotGame s;
  touch(s.dir.file("scr1000.png"));
  touch(s.dir.file("scr1002.png"));
  // The first frame fills the gap at 1001. With that file present the second frame passes 1002 and
  // takes 1003, and the third takes 1004.
  s.hold_f1_frame();
  s.hold_f1_frame();
  s.hold_f1_frame();
  EXPECT_EQ(s.draw.saved,
            (std::vector<std::string>{s.dir.file("scr1001.png"), s.dir.file("scr1003.png"),
                                      s.dir.file("scr1004.png")}));
}

TEST(ScreenshotKey, OnlyOnTheDesktop) {
  ScreenshotGame s(PlatformKind::store);
  s.hold_f1_frame();
  EXPECT_TRUE(s.draw.saved.empty());
}

}  // namespace
}  // namespace pesten
