// SPDX-License-Identifier: GPL-3.0-or-later
// --match takes a kind by its exact name: no other case, no spaces, nothing more.
#include "values/match_kind.h"

#include <gtest/gtest.h>

namespace pesten {
namespace {

TEST(MatchKindName, OnlyTheExactNamesReadAsKinds) {
  EXPECT_EQ(match_kind_from_name("quick"), MatchKind::quick);
  EXPECT_EQ(match_kind_from_name("custom"), MatchKind::custom);
  EXPECT_EQ(match_kind_from_name("elimination"), MatchKind::elimination);
  for (const char* bad : {"", "Quick", " quick", "quick ", "quickly", "elim"})
    EXPECT_EQ(match_kind_from_name(bad), std::nullopt) << "'" << bad << "'";
}

}  // namespace
}  // namespace pesten
