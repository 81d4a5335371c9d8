// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/asset_paths.h"
#include "support/build_paths.h"
#include "support/elf_sections.h"
#include "support/png_file.h"
#include "support/test_game.h"

namespace pesten {
namespace {

namespace fs = std::filesystem;

int run_command(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a program headless in `dir`. Under the sanitizers the child's leak report is the
// graphics driver's; our own code's leaks show in the tests that run in this process.
int run_headless(const std::string& binary, const std::string& dir, const std::string& args) {
  return run_command("cd '" + dir +
                     "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 "
                     "ASAN_OPTIONS=detect_leaks=0 '" +
                     binary + "' --headless " + args + " >> run.log 2>&1");
}
using testing::read_file;
using testing::TempDir;

TEST(AssetDir, BesideTheProgramFirstThenTheInstalledDataFolder) {
  EXPECT_EQ(
      asset_dir_candidates("/opt/game/games"),
      (std::vector<std::string>{"/opt/game/games/assets", "/opt/game/share/games/pesten/assets"}));
  const auto only = [](const std::string& want) {
    return [want](const std::string& dir) { return dir == want; };
  };
  EXPECT_EQ(find_asset_dir("/usr/games", only("/usr/share/games/pesten/assets")),
            "/usr/share/games/pesten/assets");
  EXPECT_EQ(find_asset_dir("/b", only("/b/assets")), "/b/assets");
  EXPECT_EQ(find_asset_dir("/b", only("/elsewhere")), std::nullopt);
}

TEST(AssetDir, CataloguesBesideTheProgramFirstThenTheInstalledLocaleFolder) {
  EXPECT_EQ(catalogue_dir_candidates("/opt/game/bin"),
            (std::vector<std::string>{"/opt/game/bin/locale", "/opt/game/share/locale"}));
}

TEST(AssetDir, TheBuildTreeHasItsAssetsBesideTheProgram) {
  EXPECT_EQ(find_asset_dir(fs::path(testing::game_binary_path()).parent_path().string()),
            (fs::path(testing::build_dir()) / "assets").lexically_normal().string());
}

// Installs the built game into a folder of its own and starts the installed program there,
// away from the build tree, for a few frames without a window: it must find its assets and
// draw what the program in the build tree draws.
TEST(Install, TheInstalledGameFindsItsFilesAndRuns) {
  TempDir root;
  const std::string prefix = root.file("usr");
  ASSERT_EQ(run_command("'" + testing::cmake_path() + "' --install '" + testing::build_dir() +
                        "' --prefix '" + prefix + "' > '" + root.file("install.log") + "' 2>&1"),
            0);
  for (const char* f : {"games/pesten", "share/applications/nl.pesten.Pesten.desktop",
                        "share/metainfo/nl.pesten.Pesten.metainfo.xml",
                        "share/icons/hicolor/scalable/apps/pesten.svg",
                        "share/games/pesten/assets/fonts/DejaVuSans.ttf",
                        "share/doc/pesten/copyright", "share/doc/pesten/changelog.gz",
                        "share/man/man6/pesten.6.gz", "share/locale/nl/LC_MESSAGES/pesten.mo"})
    EXPECT_TRUE(fs::is_regular_file(fs::path(prefix) / f)) << f;
  EXPECT_EQ(find_asset_dir(prefix + "/games"), prefix + "/share/games/pesten/assets");
  // The fonts are fonts-dejavu-core's, linked to rather than copied.
  for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
    EXPECT_TRUE(fs::is_symlink(fs::path(prefix) / "share/games/pesten/assets/fonts" / font))
        << font;
  const std::string desktop = read_file(prefix + "/share/applications/nl.pesten.Pesten.desktop");
  EXPECT_NE(desktop.find("\nExec=pesten\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nIcon=pesten\n"), std::string::npos);
  EXPECT_NE(desktop.find("\nComment[nl]="), std::string::npos);
  const std::string metainfo = read_file(prefix + "/share/metainfo/nl.pesten.Pesten.metainfo.xml");
  EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">nl.pesten.Pesten.desktop</launchable>"),
            std::string::npos);
  EXPECT_NE(metainfo.find("<summary xml:lang=\"nl\">"), std::string::npos);

  // The build keeps its symbols for debugging; the installed program has none.
  const auto built_sections = testing::elf_section_names(testing::game_binary_path());
  const auto sections = testing::elf_section_names(prefix + "/games/pesten");
  ASSERT_TRUE(built_sections && sections);
  const auto has = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  EXPECT_TRUE(has(*built_sections, ".symtab"));
  EXPECT_TRUE(has(*sections, ".text"));
  for (const char* debug : {".symtab", ".debug_info", ".debug_line"})
    EXPECT_FALSE(has(*sections, debug)) << "the installed program keeps " << debug;

  const std::string args = " --frames 5 --seed 2 --size 480x320 --screenshot ";
  ASSERT_EQ(run_headless(prefix + "/games/pesten", root.path(),
                         "--data-dir installed" + args + "installed.png"),
            0);
  ASSERT_EQ(run_headless(testing::game_binary_path(), root.path(),
                         "--data-dir built" + args + "built.png"),
            0);
  // The installed game finds its catalogues under share/locale, as the build finds its own.
  ASSERT_EQ(run_command("LANGUAGE= LC_ALL=nl_NL.UTF-8 '" + prefix + "/games/pesten' --help > '" +
                        root.file("help.txt") + "'"),
            0);
  EXPECT_EQ(read_file(root.file("help.txt")).rfind("Pesten, het Nederlandse kaartspel.", 0), 0u);
  const std::string installed = read_file(root.file("installed.png"));
  EXPECT_FALSE(installed.empty());
  EXPECT_TRUE(installed == read_file(root.file("built.png")))
      << "the installed game draws differently: are its assets missing?";
}

}  // namespace
}  // namespace pesten
