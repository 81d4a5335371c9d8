// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing targets have an owner and an end: a window dragged through many sizes holds no more
// of them at once than its largest size needs, and the renderer frees each one destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "match/gamecontrol.h"
#include "match/start_match.h"
#include "sdl/sdl_game.h"
#include "table/gameplay.h"
#include "table/table_cards.h"
#include "window/window.h"

namespace pesten::testing {
namespace {

// Resident memory of this process, in KiB; -1 where /proc cannot tell.
long resident_kib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

using TextureBudgetTest = SdlGameTest;

TEST_F(TextureBudgetTest, ADragOfSixtySizesKeepsTheTargetsWithinBudget) {
  open(960, 540);
  draw().set_full_frames_to_window(true);
  g().window->card_art.spread = true;
  start_match(g(), MatchKind::custom, 5, 1);
  gamecontrol_begin_step(g());
  Gameplay& t = *g().gameplay;
  t.shuffle_cards = 0;
  t.game_cards = 10;
  while (t.game_start) {
    deal_step(g());
    t.move_card_id = t.move_card_op = -1;
  }
  t.move_card_perc = 0;
  frames(5);
  // The largest window's frame texture, atlas, five backs' stages and drawing aid, with
  // room for the spares of one rebuild: far below one texture a size.
  constexpr long long kScreen = 4LL * 1920 * 1080;
  constexpr long long kBudget = 12 * kScreen;
  long long most = 0;
  for (int i = 1; i <= 60; ++i) {
    resize(960 + 16 * i, 540 + 9 * i);
    frame();
    most = std::max(most, draw().target_bytes());
    ASSERT_LE(draw().target_bytes(), kBudget) << "at size " << i;
  }
  frames(30);
  const long long settled = draw().target_bytes();
  for (int i = 59; i >= 0; --i) {
    resize(960 + 16 * i, 540 + 9 * i);
    frame();
    most = std::max(most, draw().target_bytes());
    ASSERT_LE(draw().target_bytes(), kBudget) << "back at size " << i;
  }
  frames(30);
  // Back at the size it started from, the large window's textures are gone.
  EXPECT_LT(draw().target_bytes(), settled);
  std::printf(
      "targets through a drag: at most %lld MiB, %lld MiB at 1920x1080, %lld MiB back "
      "at 960x540, budget %lld MiB\n",
      most >> 20, settled >> 20, draw().target_bytes() >> 20, kBudget >> 20);
}

TEST_F(TextureBudgetTest, TargetsDestroyedAtDistinctSizesAreFreed) {
  // The renderer keeps a framebuffer object per target size; each of these sizes is new.
  draw_->present(false);
  const long long bytes_before = draw_->target_bytes();
  const long before = resident_kib();
  if (before < 0) GTEST_SKIP() << "no /proc/self/status";
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer holds freed blocks in its quarantine: what resident memory says here is
  // its keeping, not the driver's. The release build's run measures it.
  GTEST_SKIP() << "resident memory is the sanitizer's under AddressSanitizer";
#endif
  for (int i = 0; i < 60; ++i) {
    const ImageId id = target(1000 + i, 800 + i);  // about 3 MiB
    draw_->clear({10, 100, 10}, 1);
    draw_->target_reset();
    draw_->image_free(id);
    for (int f = 0; f < 2; ++f) {
      draw_->begin_frame();
      draw_->present(false);
    }
  }
  draw_->finish();
  const long grown_mib = (resident_kib() - before) / 1024;
  // Kept alive, they would hold some 190 MiB.
  EXPECT_LT(grown_mib, 60) << "resident memory grew by " << grown_mib << " MiB";
  EXPECT_EQ(draw_->target_bytes(), bytes_before);
}

}  // namespace
}  // namespace pesten::testing
