// SPDX-License-Identifier: GPL-3.0-or-later
// A compiled gettext catalogue (.mo): its translations, plural forms and contexts. One reader
// for every build, the browser's included, so each reads the same file the same way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pesten {

class Catalogue {
 public:
  // The catalogue in a .mo file's bytes, either byte order; nullopt when they are not one
  // (a bad magic number, a table or a text outside the file, a text without its NUL).
  static std::optional<Catalogue> parse(std::string_view bytes);
  static std::optional<Catalogue> load(const std::string& path);

  // The translation of `msgid` (with `context`, when not null), or null when it has none.
  const char* find(const char* context, std::string_view msgid) const;
  // The form for `n` of a plural entry keyed by its singular; null when it has none.
  const char* find_plural(std::string_view singular, unsigned long n) const;

  // The header's plural formula's index for `n`, 0 .. plural_count - 1.
  unsigned long plural_index(unsigned long n) const;
  unsigned long plural_count() const { return plural_count_; }

 private:
  // A plural entry's msgstr holds its forms one after another, each ending in a NUL.
  std::unordered_map<std::string, std::string> texts_;
  std::string plural_formula_ = "n != 1";
  unsigned long plural_count_ = 2;
};

// The value of a gettext plural formula such as "n%10==1 && n%100!=11 ? 0 : 1" for `n`;
// nullopt when the formula does not read as one.
std::optional<unsigned long> evaluate_plural(std::string_view formula, unsigned long n);

}  // namespace pesten
