// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace pesten {
namespace {

constexpr const char* kBlank = " \t\r";

#ifdef __EMSCRIPTEN__
// The browser build's C++ library has no floating-point from_chars: strtod reads the same
// numbers once the forms it takes beyond them (spaces, '+', hexadecimal) are turned away.
std::optional<double> from_chars_double(std::string_view text) {
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  if (digits.empty() || digits.find_first_of(" \t\n\v\f\r+-") == 0 ||
      digits.find_first_of("xX") != std::string_view::npos ||
      text.find('\0') != std::string_view::npos)
    return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}
#endif

template <class T>
std::optional<T> from_chars_number(std::string_view text, int base) {
  T value{};
  const char* end = text.data() + text.size();
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
#ifdef __EMSCRIPTEN__
    (void)end;
    return from_chars_double(text);
#else
    r = std::from_chars(text.data(), end, value);
#endif
  } else {
    r = std::from_chars(text.data(), end, value, base);
  }
  if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> c_library_number(std::string_view text, bool ranged, int base) {
  // strtod and strtol stop at a NUL: a copy ends the text there, and a NUL inside the
  // view leaves it unread, so that text fails.
  const std::string copy(text);
  const char* start = copy.c_str();
  char* end = nullptr;
  errno = 0;
  T value{};
  if constexpr (std::is_floating_point_v<T>) {
    value = std::strtod(start, &end);
  } else if constexpr (std::is_signed_v<T>) {
    const long long v = std::strtoll(start, &end, base);
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) errno = ERANGE;
    value = static_cast<T>(v);
  } else {
    return std::nullopt;  // strtoull would take a '-' and wrap it round
  }
  if (end == start || end != start + copy.size()) return std::nullopt;
  if (errno == ERANGE && (ranged || !std::is_floating_point_v<T>)) return std::nullopt;
  return value;
}

}  // namespace

std::string trim(std::string_view text) {
  const auto b = text.find_first_not_of(kBlank);
  if (b == std::string_view::npos) return "";
  return std::string(text.substr(b, text.find_last_not_of(kBlank) - b + 1));
}

template <class T>
std::optional<T> parse_number(std::string_view text, NumberSyntax syntax, int base) {
  switch (syntax) {
    case NumberSyntax::exact:
      return from_chars_number<T>(text, base);
    case NumberSyntax::c_library:
      return c_library_number<T>(text, true, base);
    case NumberSyntax::c_library_unranged:
      return c_library_number<T>(text, false, base);
  }
  return std::nullopt;
}

template std::optional<int> parse_number(std::string_view, NumberSyntax, int);
template std::optional<long> parse_number(std::string_view, NumberSyntax, int);
template std::optional<std::uint64_t> parse_number(std::string_view, NumberSyntax, int);
template std::optional<double> parse_number(std::string_view, NumberSyntax, int);

}  // namespace pesten
