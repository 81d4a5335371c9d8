// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a compiled catalogue: the reader takes them or refuses them, and whatever it
// takes answers every lookup with a NUL-terminated text or none, and a plural form in range.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/catalogue.h"
#include "fuzz/fuzz_check.h"

using pesten::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<pesten::Catalogue> c = pesten::Catalogue::parse(bytes);
  if (!c) return 0;
  for (const char* id : {"OFF", "Last card!", "", "a"}) {
    if (const char* t = c->find(nullptr, id)) require(std::strlen(t) < size, "a text inside");
    if (const char* t = c->find("ctx", id)) require(std::strlen(t) < size, "a text inside");
  }
  for (unsigned long n : {0ul, 1ul, 2ul, 5ul, 11ul, 21ul, 101ul, 1000000ul}) {
    require(c->plural_index(n) < c->plural_count(), "a plural form in range");
    if (const char* t = c->find_plural("a", n)) require(std::strlen(t) < size, "a form inside");
  }
  // The formula alone, as a header would give it.
  (void)pesten::evaluate_plural(bytes, 3);
  return 0;
}
