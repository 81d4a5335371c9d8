// SPDX-License-Identifier: GPL-3.0-or-later
// Reading words and numbers out of texts: game.ini's lines, --replay's lines, the command line
// and the SVG files' sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pesten {

// The text without the spaces, tabs and carriage returns at either end.
std::string trim(std::string_view text);

// What a number's text may hold besides the number; in every form nothing may follow it.
enum class NumberSyntax {
  // As std::from_chars reads it: an optional '-', then the number. No '+', no spaces, no
  // hexadecimal prefix; a real may be "inf" or "nan". Out of the type's range fails.
  exact,
  // As C's strtol and strtod read it: white space and a '+' may come first, and a real may
  // be hexadecimal ("0x1p3"), "inf" or "nan". Out of range fails; for a real that includes
  // an underflow (strtod's ERANGE). Reads signed integers and double.
  c_library,
  // c_library, but a real out of range reads as strtod gives it: plus or minus HUGE_VAL, or
  // the tiny value of an underflow.
  c_library_unranged,
};

// The whole text as one number of type T (int, long, std::uint64_t or double); `base` is for
// integers only. nullopt when the text is anything else.
template <class T>
std::optional<T> parse_number(std::string_view text, NumberSyntax syntax = NumberSyntax::exact,
                              int base = 10);

}  // namespace pesten
