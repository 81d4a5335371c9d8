// SPDX-License-Identifier: GPL-3.0-or-later
// The language the environment asks for, read as gettext reads it, and the setting over it.
#include "core/language.h"

#include <gtest/gtest.h>

#include <map>

namespace pesten {
namespace {

using Env = std::map<std::string, std::string>;

std::function<const char*(const char*)> env_of(const Env& env) {
  return [&env](const char* name) {
    const auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
}

TEST(Language, FromTheEnvironment) {
  const struct {
    Env env;
    const char* language;
  } kCases[] = {
      {{}, "en"},
      {{{"LANG", "nl_NL.UTF-8"}}, "nl"},
      {{{"LANG", "nl_BE"}}, "nl"},
      {{{"LANG", "nl"}}, "nl"},
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", "POSIX"}}, "en"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", "en_GB.UTF-8"}}, "en"},
      {{{"LANG", ""}}, "en"},
      {{{"LANG", "fr_FR.UTF-8"}}, "en"},  // a language without a catalogue
      // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
      {{{"LC_ALL", "nl_NL.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "nl"},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "nl_NL.UTF-8"}}, "en"},
      {{{"LC_MESSAGES", "nl_NL.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "nl"},
      {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "nl_NL.UTF-8"}}, "en"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "nl_NL.UTF-8"}}, "nl"},
      // LANGUAGE's list comes first: its first entry that the game speaks.
      {{{"LANGUAGE", "fr:nl"}, {"LANG", "fr_FR.UTF-8"}}, "nl"},
      {{{"LANGUAGE", "nl_BE:en"}, {"LANG", "en_GB.UTF-8"}}, "nl"},
      {{{"LANGUAGE", "en:nl"}, {"LANG", "nl_NL.UTF-8"}}, "en"},
      {{{"LANGUAGE", "fr:de"}, {"LANG", "nl_NL.UTF-8"}}, "nl"},
      {{{"LANGUAGE", ""}, {"LANG", "nl_NL.UTF-8"}}, "nl"},
      {{{"LANGUAGE", "::nl"}, {"LANG", "de_DE"}}, "nl"},
      // But the C locale speaks English whatever LANGUAGE says, as with gettext.
      {{{"LANGUAGE", "nl"}, {"LC_ALL", "C"}}, "en"},
      {{{"LANGUAGE", "nl"}}, "en"},
      // The browser's navigator.languages, handed in the same way.
      {{{"LANGUAGE", "de-DE:nl-NL"}, {"LANG", "de_DE.UTF-8"}}, "nl"},
  };
  for (const auto& c : kCases) {
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(language_from_environment(env_of(c.env)), c.language) << shown;
  }
}

TEST(Language, TheSettingOverTheEnvironment) {
  const Env dutch = {{"LANG", "nl_NL.UTF-8"}}, english = {{"LANG", "en_GB.UTF-8"}};
  EXPECT_EQ(language_for_setting("auto", env_of(dutch)), "nl");
  EXPECT_EQ(language_for_setting("auto", env_of(english)), "en");
  EXPECT_EQ(language_for_setting("en", env_of(dutch)), "en");
  EXPECT_EQ(language_for_setting("nl", env_of(english)), "nl");
  // A setting of no language the game speaks asks the environment, as "auto" does.
  EXPECT_EQ(language_for_setting("fr", env_of(dutch)), "nl");
}

TEST(Language, OfALocalesName) {
  EXPECT_EQ(language_of_locale("nl_BE.UTF-8@euro"), "nl");
  EXPECT_EQ(language_of_locale("NL-nl"), "nl");
  EXPECT_EQ(language_of_locale("C.UTF-8"), "");
  EXPECT_EQ(language_of_locale("../x"), "");
}

}  // namespace
}  // namespace pesten
