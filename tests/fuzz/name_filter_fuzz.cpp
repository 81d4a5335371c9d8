// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a typed name: the filter's output is valid UTF-8 of at most 14 characters,
// and filtering it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "values/player_name.h"

using pesten::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  const std::string out = pesten::filter_name(name);
  require(pesten::fuzz::valid_utf8(out), "output is UTF-8");
  require(pesten::utf8_decode(out).size() <= 14, "at most 14 characters: " + out);
  require(pesten::filter_name(out) == out, "filtering twice changes nothing: " + out);
  const std::string cut = pesten::cut_name(name);
  require(pesten::utf8_decode(cut).size() <= 14, "a cut name has at most 14 characters");
  return 0;
}
