// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "core/text.h"

namespace pesten {
namespace {

// Turns the bytes of a .mo file into a map from message key to translation and answers lookups
// from it. Loading reads the whole file and passes it to parse, which settles the byte order, then
// reads the paired original and translation tables through a bounds-checking reader; one bad entry
// rejects the whole catalogue. The entry with an empty id sets the plural rule that find_plural
// later uses to pick a form.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr char kContextEnd = '\x04';

struct Reader {
  std::string_view bytes;
  bool swapped = false;

  std::optional<std::uint32_t> word(std::size_t at) const {
    // Comparing what is left after `at` avoids forming at + 4, which could wrap around for a huge
    // `at`.
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const auto b = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
      // Bytes 01 00 00 00 give 1 unswapped and 0x01000000 swapped, whatever the machine's own byte
      // order.
      v |= swapped ? b << (8 * (3 - i)) : b << (8 * i);
    }
    return v;
  }

  // The text of table entry `index` of the table at `table`, without its NUL.
  std::optional<std::string_view> text(std::uint32_t table, std::uint32_t index) const {
    // Each table entry is 8 bytes, a length then an offset: entry 3 of a table at 28 starts at 52.
    const std::size_t at = std::size_t{table} + std::size_t{index} * 8;
    const std::optional<std::uint32_t> length = word(at), offset = word(at + 4);
    if (!length || !offset) return std::nullopt;
    // The text and its NUL lie inside the file.
    if (*offset > bytes.size() || bytes.size() - *offset <= *length) return std::nullopt;
    if (bytes[std::size_t{*offset} + *length] != '\0') return std::nullopt;
    return bytes.substr(*offset, *length);
  }
};

// The value after `name` in a header line such as "Plural-Forms: nplurals=2; plural=n != 1;".
std::string_view header_field(std::string_view header, std::string_view name) {
  const std::size_t at = header.find(name);
  if (at == std::string_view::npos) return {};
  std::string_view rest = header.substr(at + name.size());
  return rest.substr(0, rest.find_first_of(";\n"));
}

void read_plural_forms(std::string_view header, std::string& formula, unsigned long& count) {
  const std::size_t line = header.find("Plural-Forms:");
  if (line == std::string_view::npos) return;
  const std::string_view forms = header.substr(line);
  const std::optional<long> n = parse_number<long>(trim(header_field(forms, "nplurals=")));
  const std::string f = trim(header_field(forms, "plural="));
  // A formula this reader cannot evaluate keeps the English rule.
  if (!n || *n < 1 || f.empty() || !evaluate_plural(f, 1)) return;
  // Count and formula change together or not at all, so an index is not checked against another
  // formula's count.
  count = static_cast<unsigned long>(*n);
  formula = f;
}

}  // namespace

std::optional<Catalogue> Catalogue::parse(std::string_view bytes) {
  Reader r{bytes};
  const std::optional<std::uint32_t> magic = r.word(0);
  if (!magic) return std::nullopt;
  if (*magic != kMagic) {
    r.swapped = true;
    if (r.word(0) != kMagic) return std::nullopt;
  }
  // Major revision 0 or 1 both keep the tables where revision 0 has them.
  const std::optional<std::uint32_t> revision = r.word(4), count = r.word(8),
                                     originals = r.word(12), translations = r.word(16);
  if (!revision || *revision >> 16 > 1 || !count || !originals || !translations)
    return std::nullopt;
  Catalogue c;
  // Of two entries with the same key, emplace keeps the first.
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::optional<std::string_view> id = r.text(*originals, i),
                                          str = r.text(*translations, i);
    if (!id || !str) return std::nullopt;
    if (id->empty()) {
      read_plural_forms(*str, c.plural_formula_, c.plural_count_);
      continue;
    }
    // A plural entry is keyed by its singular; an empty translation is none.
    if (!str->empty()) c.texts_.emplace(std::string(id->substr(0, id->find('\0'))), *str);
  }
  return c;
}

std::optional<Catalogue> Catalogue::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return parse(bytes);
}

const char* Catalogue::find(const char* context, std::string_view msgid) const {
  std::string key;
  if (context) (key = context) += kContextEnd;
  key += msgid;
  const auto it = texts_.find(key);
  return it == texts_.end() ? nullptr : it->second.c_str();
}

const char* Catalogue::find_plural(std::string_view singular, unsigned long n) const {
  const auto it = texts_.find(std::string(singular));
  if (it == texts_.end()) return nullptr;
  std::string_view forms = it->second;
  // For index 2, the first two forms and their NULs are cut off, leaving the third in front; too
  // few forms give null.
  for (unsigned long i = plural_index(n); i > 0; --i) {
    const std::size_t end = forms.find('\0');
    if (end == std::string_view::npos) return nullptr;
    forms.remove_prefix(end + 1);
  }
  // The view still ends where the stored string does, so even the last form is NUL-terminated; the
  // pointer holds only while the catalogue keeps its entry.
  return forms.data();
}

unsigned long Catalogue::plural_index(unsigned long n) const {
  // A formula that fails to evaluate, or an index of 2 when the count is 2, falls back to form 0.
  const unsigned long i = evaluate_plural(plural_formula_, n).value_or(0);
  return i < plural_count_ ? i : 0;
}

}  // namespace pesten
