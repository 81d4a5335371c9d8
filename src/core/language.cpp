// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language.h"

#include <cstdlib>

#include "core/translate.h"

namespace pesten {
namespace {

// Compares the whole code and its case, which is why callers pass environment names through
// language_of_locale() first.
bool spoken(const std::string& code) {
  for (const Language& l : kLanguages)
    if (code == l.code) return true;
  return false;
}

// The first of the variables that is set and not empty: POSIX lets an empty one count as unset.
std::string first_set(const std::function<const char*(const char*)>& getenv,
                      std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (const char* v = getenv(name); v && *v) return v;
  return "";
}

}  // namespace

// Cuts the name at the first separator, so "C.UTF-8" counts as "C" and gives an empty code.
std::string language_of_locale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "C" || code == "POSIX") return "";
  std::string lower;
  for (const char ch : code) {
    if (ch < 'A' || (ch > 'Z' && ch < 'a') || ch > 'z') return "";
    // Setting bit 0x20 lowers an ASCII letter: 'N' (0x4e) becomes 'n' (0x6e). The test above has
    // let only letters through.
    lower += static_cast<char>(ch | 0x20);
  }
  return lower;
}

std::string language_from_environment(const std::function<const char*(const char*)>& getenv) {
  const std::string locale =
      language_of_locale(first_set(getenv, {"LC_ALL", "LC_MESSAGES", "LANG"}));
  // As gettext: the C locale speaks English whatever LANGUAGE lists.
  if (locale.empty()) return "en";
  const std::string list = first_set(getenv, {"LANGUAGE"});
  // For "fr:nl" the entries start at 0 and 3, and the next start, 6, passes the size of 5 and ends
  // the loop. A start equal to the size is still a valid, empty entry.
  for (std::size_t at = 0; at <= list.size();) {
    std::size_t end = list.find(':', at);
    if (end == std::string::npos) end = list.size();
    const std::string code = language_of_locale(std::string_view(list).substr(at, end - at));
    if (spoken(code)) return code;
    at = end + 1;
  }
  return spoken(locale) ? locale : "en";
}

std::string language_from_environment() {
  return language_from_environment([](const char* name) { return std::getenv(name); });
}

std::string language_for_setting(const std::string& setting,
                                 const std::function<const char*(const char*)>& getenv) {
  // A setting the game does not speak is treated like "auto".
  if (setting != "auto" && spoken(setting)) return setting;
  return language_from_environment(getenv);
}

}  // namespace pesten
