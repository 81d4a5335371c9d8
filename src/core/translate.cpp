// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translate.h"

#include <map>
#include <memory>
#include <optional>

#include "core/catalogue.h"

namespace pesten {
namespace {

// The texts are looked up from every layer, as gettext's are: the catalogue in use is the
// process's, set by the window's language setting.
struct Catalogues {
  std::vector<std::string> dirs;
  // Keyed by language code and first folder. Entries are never erased, which keeps in_use and the
  // texts handed out valid.
  std::map<std::string, std::unique_ptr<const Catalogue>> read;  // null: none found
  // Borrowed from read; null means English.
  const Catalogue* in_use = nullptr;
  std::string language = "en";
};

Catalogues& catalogues() {
  static Catalogues c;
  return c;
}

// A failed search is stored as null as well, so the same key does not search the folders again.
// Otherwise the first folder whose file loads wins.
const Catalogue* catalogue_of(const std::string& code) {
  Catalogues& c = catalogues();
  const std::string key = code + '\n' + (c.dirs.empty() ? "" : c.dirs.front());
  auto it = c.read.find(key);
  if (it != c.read.end()) return it->second.get();
  std::unique_ptr<const Catalogue> found;
  for (const std::string& dir : c.dirs) {
    if (std::optional<Catalogue> cat =
            Catalogue::load(dir + "/" + code + "/LC_MESSAGES/pesten.mo")) {
      found = std::make_unique<const Catalogue>(std::move(*cat));
      break;
    }
  }
  return c.read.emplace(key, std::move(found)).first->second.get();
}

}  // namespace

// The empty text is returned as it is, since gettext catalogues keep their header under the empty
// msgid. Without a translation the caller's own pointer comes back.
const char* tr(const char* english) {
  const Catalogue* c = catalogues().in_use;
  const char* t = c && *english ? c->find(nullptr, english) : nullptr;
  return t ? t : english;
}

std::string tr(const std::string& english) {
  return tr(english.c_str());
}

// Only the pointer is captured, so msgid must outlive the returned Words; a string literal does.
Words marked(const char* msgid) {
  return [msgid] { return std::string(tr(msgid)); };
}

std::string shown_name(const std::string& name) {
  return name == kDefaultName ? tr(kDefaultName) : name;
}

const char* trp(const char* context, const char* english) {
  const Catalogue* c = catalogues().in_use;
  const char* t = c ? c->find(context, english) : nullptr;
  return t ? t : english;
}

// The catalogue picks the form by its own rule; the fallback is English's, singular for 1 alone.
const char* trn(const char* singular, const char* plural, unsigned long n) {
  const Catalogue* c = catalogues().in_use;
  const char* t = c ? c->find_plural(singular, n) : nullptr;
  if (t) return t;
  return n == 1 ? singular : plural;
}

// One pass over the pattern, so braces inside an argument are not expanded. "{{1}" gives "{1}",
// and a number beyond the arguments, such as {3} with two given, gives nothing.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if (ch == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
    } else if (ch == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
               pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < args.size()) out += *(args.begin() + n);
      i += 2;
    } else {
      out += ch;
    }
  }
  return out;
}

// The catalogue in use stays until the next use_language().
void set_catalogue_dirs(std::vector<std::string> dirs) {
  catalogues().dirs = std::move(dirs);
}

// When no catalogue is found the language becomes "en" too, so language_in_use() names what is
// really shown.
void use_language(const std::string& code) {
  Catalogues& c = catalogues();
  c.in_use = code == "en" ? nullptr : catalogue_of(code);
  c.language = c.in_use ? code : "en";
}

const std::string& language_in_use() {
  return catalogues().language;
}

}  // namespace pesten
