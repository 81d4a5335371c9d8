// SPDX-License-Identifier: GPL-3.0-or-later
// Every hit test in the game (table, menu, name dialog, store layers) counts a point on a
// rectangle's border as inside; a point a hair past it is outside.
#include <gtest/gtest.h>

#include "core/types.h"

namespace pesten {
namespace {

TEST(Rect, BordersAndCornersAreInsideAndAHairPastThemIsNot) {
  const Rect r{10, 20, 30, 40};
  for (double x : {10.0, 20.0, 30.0})
    for (double y : {20.0, 30.0, 40.0}) EXPECT_TRUE(r.contains(x, y)) << x << "," << y;
  EXPECT_FALSE(r.contains(9.999, 30));
  EXPECT_FALSE(r.contains(30.001, 30));
  EXPECT_FALSE(r.contains(20, 19.999));
  EXPECT_FALSE(r.contains(20, 40.001));
}

}  // namespace
}  // namespace pesten
