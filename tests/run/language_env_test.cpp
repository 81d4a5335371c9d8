// SPDX-License-Identifier: GPL-3.0-or-later
// The game binary under the locales a player's machine may have: every English or C locale
// plays the same game to the byte, and a Dutch one speaks Dutch.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/build_paths.h"
#include "support/game_binary.h"
#include "support/test_game.h"

namespace pesten {
namespace {

using testing::file_text;
using testing::TempDir;

struct LocaleRun {
  int status = -1;
  std::string help, shot, state;
};

// A quick match played for a while in `env` (NAME=VALUE words), and --help there.
LocaleRun run_in(const std::string& env, const TempDir& dir, const std::string& name) {
  // The -u switches drop the caller's locale first, so `env` alone decides it: an empty `env`
  // means no locale variable is set at all.
  const std::string clean = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + env +
                            " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 "
                            "ASAN_OPTIONS=detect_leaks=0 '" +
                            testing::game_binary_path() + "' ";
  // The base path is the run's data folder and also the stem of its outputs: "c" gives the folder
  // c, with c.png, c.json and c.help beside it.
  const std::string base = dir.file(name);
  LocaleRun r;
  // Seed and frame count are fixed, so two runs can be compared byte for byte.
  const int status = std::system(
      (clean + "--headless --data-dir '" + base + "' --seed 16 --match quick --autoplay " +
       "--frames 700 --screenshot '" + base + ".png' --dump-state '" + base + ".json' 2>/dev/null")
          .c_str());
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  EXPECT_EQ(std::system((clean + "--help > '" + base + ".help'").c_str()), 0);
  r.help = file_text(base + ".help");
  r.shot = file_text(base + ".png");
  r.state = file_text(base + ".json");
  return r;
}

TEST(LanguageEnvironment, EnglishAndCLocalesPlayTheSameGameAndDutchSpeaksDutch) {
  TempDir dir;
  const LocaleRun c = run_in("LANG=C", dir, "c");
  ASSERT_EQ(c.status, 0);
  // Two empty files would compare equal below, so the baseline must have content first.
  ASSERT_FALSE(c.shot.empty());
  ASSERT_FALSE(c.state.empty());
  EXPECT_EQ(c.help.rfind("Pesten, the Dutch shedding card game.\nusage: pesten ", 0), 0u);
  // LC_ALL=C makes gettext ignore LANGUAGE, LC_MESSAGES outranks LANG, and French falls back to
  // the English text.
  const struct {
    const char* env;
    const char* name;
  } kEnglish[] = {{"", "unset"},
                  {"LANG=en_GB.UTF-8", "en_GB"},
                  {"LC_ALL=C LANGUAGE=nl", "c-language-nl"},
                  {"LANG=nl_NL.UTF-8 LC_MESSAGES=en_US.UTF-8", "messages-en"},
                  {"LANG=fr_FR.UTF-8", "french"}};
  for (const auto& e : kEnglish) {
    SCOPED_TRACE(e.env);
    const LocaleRun r = run_in(e.env, dir, e.name);
    EXPECT_EQ(r.status, 0);
    // Comparing inside EXPECT_TRUE keeps the raw PNG bytes out of a failure message.
    EXPECT_TRUE(r.shot == c.shot) << "the picture differs";
    EXPECT_TRUE(r.state == c.state) << "the state differs";
    EXPECT_EQ(r.help, c.help);
  }
  // LANGUAGE is a priority list: fr:nl passes over French and settles on Dutch.
  for (const char* env : {"LANG=nl_NL.UTF-8", "LANG=fr_FR.UTF-8 LANGUAGE=fr:nl", "LC_ALL=nl_BE"}) {
    SCOPED_TRACE(env);
    const LocaleRun nl = run_in(env, dir, "nl");
    EXPECT_EQ(nl.status, 0);
    EXPECT_EQ(nl.help.rfind("Pesten, het Nederlandse kaartspel.\ngebruik: pesten ", 0), 0u)
        << nl.help.substr(0, 80);
    EXPECT_FALSE(nl.shot == c.shot) << "the table still reads in English";
    // All three runs share the name "nl", so the data folder goes before the next one starts,
    // which would otherwise find what this run stored.
    std::filesystem::remove_all(dir.file("nl"));
  }
}

}  // namespace
}  // namespace pesten
