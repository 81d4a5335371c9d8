// SPDX-License-Identifier: GPL-3.0-or-later
// The section names of an ELF file, read from its own headers, so that a test can tell a
// stripped program (no .debug_* and no .symtab) without binutils.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pesten::testing {

// The names in the file's section table, in its order; none when it is no 64-bit
// little-endian ELF file or its table runs past the file's end.
std::optional<std::vector<std::string>> elf_section_names(const std::string& path);

}  // namespace pesten::testing
