/*
 * Checks how the program finds its assets, first by the search alone and then with a real
 * installation. The search tests use an invented set of folders and the build tree; the last test
 * installs through the shell and starts the result.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "platform/asset_paths.h"
#include "support/test_game.h"

namespace pesten {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(AssetDir, BesideTheProgramFirstThenTheInstalledDataFolder) {
  EXPECT_EQ(asset_dir_candidates("/opt/game/bin"),
            (std::vector<std::string>{"/opt/game/bin/assets", "/opt/game/share/pesten/assets"}));
  // Stands in for a disk on which just one folder exists. From /usr/bin the first candidate,
  // /usr/bin/assets, is refused and the second is taken.
  const auto only = [](const std::string& want) {
    return [want](const std::string& dir) { return dir == want; };
  };
  EXPECT_EQ(find_asset_dir("/usr/bin", only("/usr/share/pesten/assets")),
            "/usr/share/pesten/assets");
  EXPECT_EQ(find_asset_dir("/b", only("/b/assets")), "/b/assets");
  EXPECT_EQ(find_asset_dir("/b", only("/elsewhere")), std::nullopt);
}

TEST(AssetDir, TheBuildTreeHasItsAssetsBesideTheProgram) {
  EXPECT_EQ(find_asset_dir(fs::path(PESTEN_BINARY).parent_path().string()),
            (fs::path(PESTEN_BUILD_DIR) / "assets").lexically_normal().string());
}

int run(const std::string& command) {
  // std::system returns a wait status, not the exit code, so it has to be unpacked. A shell that
  // did not exit normally gives -1, which no caller takes for success.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Installs the built game into a folder of its own and starts the installed program there,
// away from the build tree, for a few frames without a window.
TEST(Install, TheInstalledGameFindsItsFilesAndRuns) {
  TempDir root;
  const std::string prefix = root.file("usr");
  ASSERT_EQ(run("'" PESTEN_CMAKE "' --install '" PESTEN_BUILD_DIR "' --prefix '" + prefix +
                "' > '" + root.file("install.log") + "' 2>&1"),
            0);
  for (const char* f :
       {"bin/pesten", "share/applications/pesten.desktop",
        "share/icons/hicolor/scalable/apps/pesten.svg", "share/pesten/assets/fonts/DejaVuSans.ttf"})
    EXPECT_TRUE(fs::is_regular_file(fs::path(prefix) / f)) << f;
  // Nothing is installed at bin/assets, so the search must fall through to the share folder.
  EXPECT_EQ(find_asset_dir(prefix + "/bin"), prefix + "/share/pesten/assets");

  const std::string data = root.file("data");
  // The drivers named here need no display or sound device.
  EXPECT_EQ(run("cd '" + root.path() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                prefix + "/bin/pesten' --headless --frames 5 --data-dir '" + data + "' > '" +
                root.file("run.log") + "' 2>&1"),
            0);
  EXPECT_TRUE(fs::is_directory(data));
}

}  // namespace
}  // namespace pesten
