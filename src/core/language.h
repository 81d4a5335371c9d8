// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the player's environment asks for, read as gettext reads it: LC_ALL, else
// LC_MESSAGES, else LANG names the locale; unless that is C or POSIX, LANGUAGE's list (such as
// "fr:nl") comes first. The browser hands navigator.languages in as that list.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pesten {

// The language part of a locale's or a list entry's name: "nl" for "nl_BE.UTF-8@euro" and
// "nl-NL"; "" for "C", "POSIX" and an empty name.
std::string language_of_locale(std::string_view locale);

// The first language of the environment that the game speaks (see languages()), "en" when
// none is. `getenv` answers a variable's value, or null when it is not set.
std::string language_from_environment(const std::function<const char*(const char*)>& getenv);
std::string language_from_environment();  // the process's environment

// The language a `language` setting puts in use: "auto" asks the environment.
std::string language_for_setting(const std::string& setting,
                                 const std::function<const char*(const char*)>& getenv);

}  // namespace pesten
