// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/player_name.h"

#include "core/utf8.h"

namespace pesten {
namespace {

constexpr std::size_t kNameLength = 14;  // characters, not bytes

// Accented vowels fold to the plain vowel; "æ" counts as an e.
char32_t fold(char32_t c) {
  switch (c) {
    case U'á':
    case U'à':
    case U'ä':
    case U'â':
    case U'å':
      return U'a';
    case U'é':
    case U'è':
    case U'ë':
    case U'ê':
    case U'æ':
      return U'e';
    case U'í':
    case U'ì':
    case U'ï':
    case U'î':
      return U'i';
    case U'ó':
    case U'ò':
    case U'ö':
    case U'ô':
    case U'õ':
    case U'ø':
      return U'o';
    case U'ú':
    case U'ù':
    case U'ü':
    case U'û':
      return U'u';
    default:
      return c;
  }
}

bool separator(char32_t c) {
  return c == U' ' || c == U'-';
}

// One pass. Skipping looks at the source text, not at what has been built, and only an
// appended character can end the scan.
std::u32string filter_pass(const std::u32string& s) {
  std::u32string t;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = fold(to_lower(s[i]));
    if (i > 0 && separator(s[i - 1])) {
      if (separator(c)) continue;
      c = to_upper(c);
    }
    if (i == 0) {
      if (c == U' ') continue;
      c = to_upper(c);
    }
    t.push_back(c);
    if (i + 1 >= kNameLength) break;
  }
  return t;
}

}  // namespace

std::string filter_name(const std::string& name) {
  std::u32string s = utf8_decode(name);
  // Every pass keeps the length or shortens it, so this settles within a few passes; the
  // bound only guards against looping forever.
  for (int pass = 0; pass < 64; ++pass) {
    std::u32string t = filter_pass(s);
    if (t == s) break;
    s = std::move(t);
  }
  return utf8_encode(s);
}

std::string cut_name(const std::string& name) {
  // Any character is at least a byte: a short text needs no decoding, and stays as it was.
  if (name.size() <= kNameLength) return name;
  std::u32string s = utf8_decode(name);
  if (s.size() <= kNameLength) return name;
  s.resize(kNameLength);
  return utf8_encode(s);
}

}  // namespace pesten
