// SPDX-License-Identifier: GPL-3.0-or-later
// Text as Unicode characters: UTF-8 decoding and encoding, and the casing of letters.
#pragma once

#include <string>
#include <string_view>

namespace pesten {

// Bytes that are not valid UTF-8 (a stray continuation byte, a cut-off sequence, an overlong
// form, a surrogate) become U+FFFD each, so whatever comes in, what goes out is valid UTF-8.
std::u32string utf8_decode(std::string_view bytes);
std::string utf8_encode(std::u32string_view chars);

// Casing reaches the Latin letters with and without accents (Latin-1 and Latin Extended-A),
// Greek and Cyrillic; any other character stays as it is.
char32_t to_lower(char32_t c);
char32_t to_upper(char32_t c);
std::string utf8_upper(std::string_view bytes);

}  // namespace pesten
