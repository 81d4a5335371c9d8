#include <gtest/gtest.h>

#include "core/metrics.h"
#include "menu/menu.h"
#include "shell/ads.h"
#include "support/test_game.h"
#include "window/card_atlas.h"
#include "window/window.h"
#include "window/window_events.h"

namespace pesten {
namespace {

using testing::TestGame;

TEST(ResizeWindow, FollowsTheWindowAndDropsTheCardImages) {
  TestGame t(800, 480);
  init(t.game);
  Window& w = *t.game.window;
  for (ImageId& back : w.sprite_deck) back = t.draw.target_create(10, 10);
  w.sprite_cards = t.draw.target_create(10, 10);
  t.runtime.set_window_size(480, 800);
  resize_window(t.game);
  EXPECT_EQ(t.runtime.view_width(), 480);
  EXPECT_EQ(t.runtime.view_height(), 800);
  EXPECT_EQ(w.sprite_cards, kNoImage);
  for (ImageId back : w.sprite_deck) EXPECT_EQ(back, kNoImage);
  // Released, not only forgotten.
  EXPECT_EQ(t.draw.named("image_free").size(), 6u);
  EXPECT_EQ(card_width(t.game), 64);
  EXPECT_TRUE(metrics(t.game).portrait);
}

// The atlas target built in the last frame, if any: its width and height.
std::optional<std::pair<int, int>> atlas_built(const TestGame& t) {
  double target = -1;
  for (const auto& c : t.draw.named("target_to_image"))
    if (c.args[1] == t.game.window->sprite_cards) target = c.args[0];
  for (const auto& c : t.draw.named("target_create"))
    if (c.args[0] == target) return std::pair<int, int>(c.args[1], c.args[2]);
  return std::nullopt;
}

TEST(DesktopKeys, HeldSizeKeysSetTheWindowAndRebuildTheCardsEveryFrame) {
  struct Case {
    Key key;
    int w, h;
  };
  for (const Case c : {Case{Key::f5, 320, 480}, Case{Key::f4, 450, 768}, Case{Key::f3, 480, 800}}) {
    TestGame t(800, 480);
    init(t.game);
    t.frame();
    const int before = t.runtime.resizes;
    const Metrics m = metrics_for(c.w, c.h);
    for (int i = 1; i <= 3; ++i) {
      const ImageId old_atlas = t.game.window->sprite_cards;
      t.game.input.key_held[static_cast<int>(c.key)] = true;
      t.frame();
      EXPECT_EQ(t.runtime.width(), c.w);
      EXPECT_EQ(t.runtime.height(), c.h);
      EXPECT_EQ(t.runtime.view_width(), c.w);
      EXPECT_EQ(t.runtime.resizes, before + i) << "held keys resize in every frame";
      EXPECT_NE(t.game.window->sprite_cards, old_atlas);
      EXPECT_EQ(atlas_built(t), std::pair(atlas_width(m.CW), atlas_height(m.CH)));
    }
    t.game.input.key_held[static_cast<int>(c.key)] = false;
    const ImageId atlas = t.game.window->sprite_cards;
    t.frames(2);
    EXPECT_EQ(t.runtime.resizes, before + 3);
    EXPECT_EQ(t.game.window->sprite_cards, atlas) << "rebuilt only after a resize";
  }
}

TEST(DesktopKeys, SizeKeysDoNothingOffTheDesktop) {
  for (PlatformKind kind : {PlatformKind::android, PlatformKind::phone, PlatformKind::store}) {
    TestGame t(800, 480, kind);
    init(t.game);
    t.game.input.key_held[static_cast<int>(Key::f5)] = true;
    t.frame();
    EXPECT_EQ(t.runtime.width(), 800);
  }
}

TEST(DesktopKeys, F11TogglesFullscreenOncePerPress) {
  TestGame t(800, 480);
  init(t.game);
  t.key(Key::f11);
  t.frame();
  EXPECT_TRUE(t.runtime.fullscreen());
  t.frames(3);  // still held
  EXPECT_TRUE(t.runtime.fullscreen());
  t.key(Key::f11);
  t.frame();
  EXPECT_FALSE(t.runtime.fullscreen());

  TestGame store(800, 480, PlatformKind::store);
  init(store.game);
  store.key(Key::f11);
  store.frame();
  EXPECT_FALSE(store.runtime.fullscreen());
}

TEST(SizePoll, PhoneAndMobileFollowAChangeOnceAndOnlyThen) {
  for (PlatformKind kind : {PlatformKind::android, PlatformKind::phone}) {
    TestGame t(320, 480, kind);
    init(t.game);
    t.frame();
    const int before = t.runtime.resizes;
    t.frames(3);
    EXPECT_EQ(t.runtime.resizes, before) << "no change, no resize";
    t.runtime.set_window_size(480, 320);  // the phone turned to landscape
    t.frame();
    EXPECT_EQ(t.runtime.resizes, before + 1);
    EXPECT_EQ(t.runtime.view_width(), 480);
    EXPECT_EQ(t.runtime.view_height(), 320);
    t.frames(2);
    EXPECT_EQ(t.runtime.resizes, before + 1);
  }
}

// The card images depend on the shorter side alone: a resize that keeps it keeps them.
TEST(ResizedEvent, KeepsTheCardImagesWhileTheShorterSideStays) {
  struct Case {
    int w, h;
    bool kept;
  };
  for (PlatformKind kind : {PlatformKind::desktop, PlatformKind::store}) {
    for (const Case c : {Case{1000, 480, true}, Case{480, 800, true}, Case{1000, 500, false},
                         Case{800, 479, false}}) {
      TestGame t(800, 480, kind);
      init(t.game);
      t.frame();
      const Window& w = *t.game.window;
      const ImageId atlas = w.sprite_cards;
      const auto backs = w.sprite_deck;
      ASSERT_NE(atlas, kNoImage);
      t.draw.calls.clear();
      t.runtime.set_window_size(c.w, c.h);
      window_resized(t.game);
      EXPECT_EQ(t.runtime.view_width(), c.w);
      EXPECT_EQ(t.runtime.view_height(), c.h);
      EXPECT_EQ(t.draw.named("image_free").empty(), c.kept) << c.w << "x" << c.h;
      t.frame();
      EXPECT_EQ(w.sprite_cards == atlas, c.kept) << c.w << "x" << c.h;
      EXPECT_EQ(w.sprite_deck == backs, c.kept) << c.w << "x" << c.h;
      const Metrics m = metrics_for(c.w, c.h);
      const auto rebuilt = std::pair(atlas_width(m.CW), atlas_height(m.CH));
      EXPECT_EQ(atlas_built(t), c.kept ? std::nullopt : std::optional(rebuilt));
    }
  }
}

TEST(SizePoll, DesktopAndStoreFollowTheResizedEventInstead) {
  for (PlatformKind kind : {PlatformKind::desktop, PlatformKind::store}) {
    TestGame t(800, 480, kind);
    init(t.game);
    t.runtime.set_window_size(1024, 600);
    t.frame();
    EXPECT_EQ(t.runtime.view_width(), 800) << "no poll here";
    window_resized(t.game);
    EXPECT_EQ(t.runtime.view_width(), 1024);
    EXPECT_EQ(t.runtime.view_height(), 600);
  }
  // The poll platforms leave the event to their poll, so a change is taken once.
  TestGame t(320, 480, PlatformKind::phone);
  init(t.game);
  const int before = t.runtime.resizes;
  t.runtime.set_window_size(480, 320);
  window_resized(t.game);
  EXPECT_EQ(t.runtime.resizes, before);
  t.frame();
  EXPECT_EQ(t.runtime.resizes, before + 1);
}

TEST(SizePoll, MovesTheBannerToTheNewBottomCentreWhileAMenuExists) {
  TestGame t(320, 480, PlatformKind::android);
  init(t.game);
  ASSERT_TRUE(t.game.menu);
  ads_create(t.game);
  t.runtime.set_window_size(800, 480);
  t.frame();
  ASSERT_TRUE(t.game.layers.ads.banner);
  EXPECT_EQ(t.game.layers.ads.banner->x, (800 - 320) / 2);
  EXPECT_EQ(t.game.layers.ads.banner->y, 480 - 50);

  // Without a menu the banner is not added again.
  t.game.destroy(t.game.menu);
  ads_remove(t.game);
  t.runtime.set_window_size(480, 800);
  t.frame();
  EXPECT_FALSE(t.game.layers.ads.banner);
}

}  // namespace
}  // namespace pesten
