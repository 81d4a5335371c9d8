// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the files that a run of the program leaves: PNG screenshots and the like.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace pesten::testing {

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The width and height in a PNG file's header; (0, 0) when it is not a PNG.
inline std::pair<int, int> png_size(const std::string& path) {
  const std::string s = read_file(path);
  if (s.size() < 24 || s.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return static_cast<int>(v);
  };
  return {be32(16), be32(20)};
}

}  // namespace pesten::testing
