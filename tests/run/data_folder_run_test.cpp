// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on its data folder: a second copy on a folder in use stops before its
// first frame, and a folder that cannot be written is said once, never silently replaced.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/build_paths.h"
#include "support/game_binary.h"
#include "support/test_game.h"

namespace pesten::testing {
namespace {

// Runs a shell command line in `cwd`; the exit status and what it wrote on stderr.
Outcome shell_in(const std::string& cwd, const std::string& line, const TempDir& dir) {
  const std::string err = dir.file("err.txt");
  const int raw = std::system(("cd " + cwd + " && " + line + " 2>" + err).c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, file_text(err)};
}

TEST(DataFolderRun, ASecondCopyOnTheSameFolderStopsAndAKilledOneBlocksNothing) {
  TempDir dir;
  const std::string data = dir.file("data"), pid_file = dir.file("pid");
  const std::string game = game_binary_path() + " --headless --data-dir " + data;
  ASSERT_EQ(std::system(("ASAN_OPTIONS=detect_leaks=0 " + game + " --frames 100000000 & echo $! >" +
                         pid_file)
                            .c_str()),
            0);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(data + "/game.ini") && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const pid_t first = std::stoi(file_text(pid_file));

  const Outcome second =
      run_program("--headless --data-dir " + data + " --match quick --frames 5 --dump-state " +
                      dir.file("second.json"),
                  dir);
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "Pesten is already running (on " + data + ")\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("second.json")));  // no frame was played

  kill(first, SIGKILL);
  // Not our child: gone once the kernel has let go of its files.
  while (kill(first, 0) == 0 && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const Outcome third = run_program("--headless --data-dir " + data + " --frames 5", dir);
  EXPECT_EQ(third.status, 0) << third.err;
  EXPECT_FALSE(std::filesystem::exists(data + "/game.lock"));  // gone with a run that ended
}

TEST(DataFolderRun, AnUnwritableHomeIsSaidOnceAndNothingIsWrittenHere) {
  TempDir dir;
  std::ofstream(dir.file("home")) << "a file, not a folder";
  std::filesystem::create_directory(dir.file("here"));
  // A quick match saves after every card: each save would fail.
  const Outcome r = shell_in(dir.file("here"),
                             "env -u XDG_DATA_HOME HOME=" + dir.file("home") + " " +
                                 game_binary_path() + " --headless --match quick --frames 900",
                             dir);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "Cannot save the game: the folder " + dir.file("home") +
                       "/.local/share/pesten cannot be written (Not a directory)\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("here")));
}

TEST(DataFolderRun, AnEmptyXdgDataHomeMeansTheHomeFolder) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("home"));
  const Outcome r = shell_in(dir.path(),
                             "XDG_DATA_HOME= HOME=" + dir.file("home") + " " + game_binary_path() +
                                 " --headless --match quick --frames 300",
                             dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir.file("home") + "/.local/share/pesten/game.ini"));
}

}  // namespace
}  // namespace pesten::testing

namespace pesten::testing {
namespace {

// A program with no assets beside it nor in its installed place would draw a black table.
TEST(DataFolderRun, NoAssetsFolderIsSaidAndEndsTheRun) {
  TempDir dir;
  std::filesystem::copy_file(game_binary_path(), dir.file("pesten"));
  std::filesystem::permissions(dir.file("pesten"), std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  const Outcome r = shell_in(
      dir.path(), "./pesten --headless --frames 3 --data-dir data --dump-state s.json", dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "Cannot find the game's pictures and fonts: no assets folder in " + dir.path() + "/\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("s.json")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("data")));
}

}  // namespace
}  // namespace pesten::testing
