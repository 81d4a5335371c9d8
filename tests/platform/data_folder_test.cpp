// SPDX-License-Identifier: GPL-3.0-or-later
// One game at a time on a data folder: the lock is refused while held, by this process or
// another, and free again once the holder ends, whether it ended by itself or was killed.
#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/test_game.h"

namespace pesten {
namespace {

using State = FolderLock::State;

TEST(FolderLock, HeldByOneAtATimeAndItsFileGoesWithIt) {
  testing::TempDir dir;
  const std::string folder = dir.file("new/pesten");  // made where missing
  {
    const FolderLock first(folder);
    ASSERT_EQ(first.state(), State::held) << first.reason();
    EXPECT_TRUE(std::filesystem::exists(folder + "/game.lock"));
    const FolderLock second(folder);
    EXPECT_EQ(second.state(), State::busy);
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "/game.lock"));
  const FolderLock after(folder);
  EXPECT_EQ(after.state(), State::held);
}

TEST(FolderLock, AKilledHolderNeverBlocksTheNextStart) {
  testing::TempDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const FolderLock held(dir.path());
    const char word = held.state() == State::held ? 'y' : 'n';
    (void)!write(ready[1], &word, 1);
    for (;;) pause();
  }
  char word = 0;
  ASSERT_EQ(read(ready[0], &word, 1), 1);
  ASSERT_EQ(word, 'y');
  EXPECT_EQ(FolderLock(dir.path()).state(), State::busy);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  // The killed holder's file is still there; its lock is not.
  EXPECT_TRUE(std::filesystem::exists(dir.file("game.lock")));
  EXPECT_EQ(FolderLock(dir.path()).state(), State::held);
}

TEST(FolderLock, AFolderThatCannotBeMadeIsUnwritableWithItsReason) {
  testing::TempDir dir;
  std::ofstream(dir.file("file")) << "x";
  const FolderLock under_a_file(dir.file("file/pesten"));
  EXPECT_EQ(under_a_file.state(), State::unwritable);
  EXPECT_EQ(under_a_file.reason(), "Not a directory");
  EXPECT_EQ(FolderLock("").state(), State::unwritable);
}

}  // namespace
}  // namespace pesten
