// SPDX-License-Identifier: GPL-3.0-or-later
// What a fuzz target does on a finding: says what broke and aborts, so libFuzzer keeps the
// input that did it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/utf8.h"

namespace pesten::fuzz {

inline void require(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}

// Valid UTF-8 decodes without replacement marks that were not there, so it encodes back to
// the same bytes.
inline bool valid_utf8(const std::string& s) {
  return utf8_encode(utf8_decode(s)) == s;
}

}  // namespace pesten::fuzz
