// SPDX-License-Identifier: GPL-3.0-or-later
// Each screen that talks to the player, at every window size the table is played at, saved
// under the build folder's screenshots/ for people to look at; the overlap check measures the
// same screens. One test a size, each screen in a game of its own.
#include <gtest/gtest.h>

#include "sdl/sdl_game.h"
#include "support/table_cases.h"

namespace pesten::testing {
namespace {

class CaseShots : public SdlGameTest, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(CaseShots, EveryCase) {
  const WindowSize size = GetParam();
  for (const TableCase& c : table_cases()) {
    open(size.w, size.h, 5, c.platform);
    c.set_up(g(), [&](int n) { frames(n); });
    draw_only();
    screenshot(c.name + "_" + size_name(size));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaseShots, ::testing::ValuesIn(table_sizes()),
                         [](const auto& info) { return size_name(info.param); });

}  // namespace
}  // namespace pesten::testing
