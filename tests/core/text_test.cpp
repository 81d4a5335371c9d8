// SPDX-License-Identifier: GPL-3.0-or-later
// The one number reader in its three forms, as each caller relies on it: the command line,
// --replay and the savegame's card lists read numbers exactly; game.ini's numbers and escapes
// and the SVG sizes read as C's strtod and strtol do.
#include "core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pesten {
namespace {

using std::nullopt;
using namespace std::string_view_literals;

TEST(ParseNumber, ExactTakesAMinusAndTheNumberAndNothingElse) {
  EXPECT_EQ(parse_number<int>("12"), 12);
  EXPECT_EQ(parse_number<int>("-12"), -12);
  for (std::string_view bad :
       {""sv, " 12"sv, "12 "sv, "+12"sv, "12x"sv, "0x1A"sv, "1.5"sv, "1\0"sv, "2147483648"sv})
    EXPECT_EQ(parse_number<int>(bad), nullopt) << "'" << bad << "'";
  EXPECT_EQ(parse_number<int>("2147483647"), std::numeric_limits<int>::max());
  EXPECT_EQ(parse_number<std::uint64_t>("18446744073709551615"),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(parse_number<std::uint64_t>("18446744073709551616"), nullopt);
  EXPECT_EQ(parse_number<std::uint64_t>("-1"), nullopt);
  EXPECT_EQ(parse_number<double>("-2.5e1"), -25);
  EXPECT_TRUE(std::isinf(*parse_number<double>("inf")));  // a replay position may be one
  for (std::string_view bad : {"+1"sv, " 1"sv, "1 "sv, "0x10"sv, "1e999"sv})
    EXPECT_EQ(parse_number<double>(bad), nullopt) << "'" << bad << "'";
}

TEST(ParseNumber, CLibraryTakesLeadingSpaceAPlusAndHexButNothingAfter) {
  constexpr auto c = NumberSyntax::c_library;
  EXPECT_EQ(parse_number<double>(" \t5", c), 5);
  EXPECT_EQ(parse_number<double>("+5", c), 5);
  EXPECT_EQ(parse_number<double>("0x1p3", c), 8);
  for (std::string_view bad : {""sv, "5 "sv, "5x"sv, "5\0"sv, "1e999"sv, "1e-320"sv})
    EXPECT_EQ(parse_number<double>(bad, c), nullopt) << "'" << bad << "'";
  EXPECT_EQ(parse_number<long>("ff", c, 16), 255);
  EXPECT_EQ(parse_number<long>(" f", c, 16), 15);
  EXPECT_EQ(parse_number<long>("+f", c, 16), 15);
  EXPECT_EQ(parse_number<long>("-1", c, 16), -1);
  for (std::string_view bad : {"0x"sv, "g1"sv, "f\0"sv})
    EXPECT_EQ(parse_number<long>(bad, c, 16), nullopt) << "'" << bad << "'";
}

TEST(ParseNumber, UnrangedKeepsWhatStrtodGivesOutOfRange) {
  constexpr auto u = NumberSyntax::c_library_unranged;
  EXPECT_EQ(parse_number<double>("1e999", u), HUGE_VAL);
  const std::optional<double> tiny = parse_number<double>("1e-320", u);
  ASSERT_TRUE(tiny);
  EXPECT_GT(*tiny, 0);
  EXPECT_EQ(parse_number<double>("5 ", u), nullopt);
}

TEST(Trim, StripsSpacesTabsAndCarriageReturnsOnly) {
  EXPECT_EQ(trim(" \t\r a b \r\t "), "a b");
  EXPECT_EQ(trim(" \t\r"), "");
  EXPECT_EQ(trim("\na\n"), "\na\n");
}

}  // namespace
}  // namespace pesten
