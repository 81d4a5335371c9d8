// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/elf_sections.h"

#include <cstdint>

#include "support/png_file.h"

namespace pesten::testing {
namespace {

// Offsets in the ELF64 file header and section header.
constexpr std::size_t kShoff = 0x28, kShentsize = 0x3A, kShnum = 0x3C, kShstrndx = 0x3E;
constexpr std::size_t kName = 0x00, kOffset = 0x18, kSize = 0x20;

std::uint64_t le(const std::string& s, std::size_t at, std::size_t bytes) {
  std::uint64_t v = 0;
  // Starts at the highest byte, so the bytes 34 12 give 0x1234. The caller must have checked that
  // at + bytes lies within the string.
  for (std::size_t i = bytes; i-- > 0;) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

}  // namespace

std::optional<std::vector<std::string>> elf_section_names(const std::string& path) {
  const std::string s = read_file(path);
  // The size test comes first: 0x40 bytes hold the whole file header, so the reads of its fields
  // below stay inside. The magic is split in two because the hex escape would otherwise take in
  // the E.
  const bool elf64_le = s.size() >= 0x40 &&
                        s.compare(0, 4,
                                  "\x7f"
                                  "ELF") == 0 &&
                        s[4] == 2 && s[5] == 1;
  if (!elf64_le) return std::nullopt;
  const std::uint64_t table = le(s, kShoff, 8), entry = le(s, kShentsize, 2),
                      count = le(s, kShnum, 2), strings = le(s, kShstrndx, 2);
  // An entry must reach past its size field. The table's start is checked before the subtraction,
  // which would wrap round if it lay past the end; count and entry are 16-bit values, so their
  // product cannot overflow.
  if (entry < kSize + 8 || strings >= count || table > s.size() || count * entry > s.size() - table)
    return std::nullopt;
  const auto header = [&](std::uint64_t i) { return table + i * entry; };
  const std::uint64_t names = le(s, header(strings) + kOffset, 8);
  const std::uint64_t names_size = le(s, header(strings) + kSize, 8);
  if (names > s.size() || names_size > s.size() - names) return std::nullopt;
  std::vector<std::string> out;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t at = le(s, header(i) + kName, 4);
    // A name must start inside the name table; it then runs to its zero byte.
    if (at >= names_size) return std::nullopt;
    out.emplace_back(s.c_str() + names + at);
  }
  return out;
}

}  // namespace pesten::testing
