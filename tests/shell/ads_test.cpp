// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ads.h"

#include <gtest/gtest.h>

#include "menu/menu.h"
#include "support/test_game.h"

namespace pesten {
namespace {

using testing::TestGame;

// The banner is centred along the bottom edge: x is (800 - 320) / 2 = 240 and y is 480 - 50 = 430.
TEST(Ads, ABannerOfFixedSizeAtTheBottomCentre) {
  TestGame t(800, 480, PlatformKind::android);
  init(t.game);
  EXPECT_TRUE(t.game.layers.ads.started);
  ads_create(t.game);
  ASSERT_TRUE(t.game.layers.ads.banner);
  const Banner& b = *t.game.layers.ads.banner;
  EXPECT_EQ(b.width, 320);
  EXPECT_EQ(b.height, 50);
  EXPECT_EQ(b.x, 240);
  EXPECT_EQ(b.y, 430);
  EXPECT_EQ(b.unit, t.game.layers.banner_id);
  t.frame();
  // Drawn over everything: its frame is the last rectangle of the frame.
  const auto rects = t.draw.named("rectangle");
  ASSERT_FALSE(rects.empty());
  // The far corner is inclusive: 240 + 320 - 1 = 559 and 430 + 50 - 1 = 479.
  EXPECT_EQ(rects.back().args, (std::vector<double>{240, 430, 559, 479, 1}));
  // Without the banner the frame holds no rectangle at all, so the one checked above can only have
  // been the banner's.
  ads_remove(t.game);
  t.frame();
  EXPECT_TRUE(t.draw.named("rectangle").empty());
}

TEST(Ads, InterstitialsAreRequestedOnlyWhereTheAdsRun) {
  TestGame android(800, 480, PlatformKind::android);
  init(android.game);
  ads_inter(android.game);
  ads_inter(android.game);
  EXPECT_EQ(android.game.layers.ads.interstitials_shown, 2);
  // On these platforms both calls must leave no trace: no banner is made and the counter stays at
  // 0.
  for (PlatformKind kind : {PlatformKind::desktop, PlatformKind::phone, PlatformKind::store}) {
    TestGame t(800, 480, kind);
    init(t.game);
    ads_create(t.game);
    ads_inter(t.game);
    EXPECT_FALSE(t.game.layers.ads.started);
    EXPECT_FALSE(t.game.layers.ads.banner);
    EXPECT_EQ(t.game.layers.ads.interstitials_shown, 0);
  }
}

// The point (400, 450) lies inside the banner's 240 to 559 by 430 to 479. The flags are read after
// run_frame and before begin_frame, while they still show what was left for the game.
TEST(Ads, ATapOnTheBannerStaysWithTheBanner) {
  TestGame t(800, 480, PlatformKind::android);
  init(t.game);
  ads_create(t.game);
  t.press(400, 450);
  run_frame(t.game);
  EXPECT_FALSE(t.game.input.pressed);
  t.game.input.begin_frame();
  t.release(400, 450);
  run_frame(t.game);
  EXPECT_FALSE(t.game.input.released);
  EXPECT_EQ(t.game.layers.ads.banner_clicks, 1);
  // Beside it the game has the press.
  t.game.input.begin_frame();
  t.press(400, 300);
  run_frame(t.game);
  EXPECT_TRUE(t.game.input.pressed);
}

}  // namespace
}  // namespace pesten
