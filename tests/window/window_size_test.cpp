// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "core/metrics.h"
#include "menu/menu.h"
#include "shell/ads.h"
#include "support/test_game.h"
#include "window/card_atlas.h"
#include "window/card_draw.h"
#include "window/window.h"
#include "window/window_events.h"

namespace pesten {
namespace {

using testing::TestGame;

TEST(ResizeWindow, FollowsTheWindowAndDropsTheCardImages) {
  TestGame t(800, 480);
  init(t.game);
  Window& w = *t.game.window;
  // Give every slot a real image first, so that dropping them can be seen: five backs and one
  // atlas make the six frees counted below.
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
  // Works backwards through the recorded calls: the conversion that produced the current atlas
  // image names its target, and that target's creation holds the size. The -1 remains if no such
  // conversion was recorded, and then no size is found.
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
    // Draw once before counting, so an atlas exists to compare with and resizes from starting up
    // are left out.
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
      // A new image id is needed even though the size stays the same from the second round on,
      // since each resize drops the atlas.
      EXPECT_NE(t.game.window->sprite_cards, old_atlas);
      EXPECT_EQ(atlas_built(t), std::pair(atlas_width(m.CW), atlas_height(m.CH)));
    }
    t.game.input.key_held[static_cast<int>(c.key)] = false;
    const ImageId atlas = t.game.window->sprite_cards;
    t.frames(2);
    // Three held frames gave three resizes; the two frames after the release add none.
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
  // No new press is sent here, so a toggle that followed the held state would flip back during
  // these frames.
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
    // Taken after a first frame, so that only resizes caused by the steps below are counted.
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

// The card images depend on the shorter side alone: a resize that keeps it makes them as
// always, with the same ids, but gives them the old images' pixels instead of drawing them.
// On the poll platforms (a phone turned) as with the resized event elsewhere.
TEST(ResizedEvent, GivesTheCardImagesTheOldPixelsWhileTheShorterSideStays) {
  struct Case {
    int w, h;
    bool kept;
  };
  for (PlatformKind kind :
       {PlatformKind::desktop, PlatformKind::store, PlatformKind::android, PlatformKind::phone}) {
    for (const Case c : {Case{1000, 480, true}, Case{480, 800, true}, Case{1000, 500, false},
                         Case{800, 479, false}}) {
      // The event or the poll, and the rebuild that the developer keys' resize always makes.
      TestGame event(800, 480, kind), rebuild(800, 480, kind);
      for (TestGame* t : {&event, &rebuild}) {
        init(t->game);
        t->frame();
        t->runtime.set_window_size(c.w, c.h);
      }
      window_resized(event.game);
      resize_window(rebuild.game);
      event.frame();
      rebuild.frame();
      EXPECT_EQ(event.runtime.view_width(), c.w);
      EXPECT_EQ(event.runtime.view_height(), c.h);
      const std::string name =
          std::to_string(int(kind)) + ": " + std::to_string(c.w) + "x" + std::to_string(c.h);
      const Window &w = *event.game.window, &r = *rebuild.game.window;
      EXPECT_EQ(w.sprite_cards, r.sprite_cards) << name;
      EXPECT_EQ(w.sprite_deck, r.sprite_deck) << name;
      const Metrics m = metrics_for(c.w, c.h);
      EXPECT_EQ(atlas_built(event), std::pair(atlas_width(m.CW), atlas_height(m.CH))) << name;
      int moved = 0;
      for (const auto& call : event.draw.named("image_move")) moved += call.args[2] == 1;
      EXPECT_EQ(moved, c.kept ? 6 : 0) << name;
      EXPECT_EQ(w.card_art.cells_left, 0) << name;
      const bool drawn_off_screen =
          std::any_of(event.draw.calls.begin(), event.draw.calls.end(),
                      [](const DrawCall& d) { return d.target != kNoImage; });
      EXPECT_NE(drawn_off_screen, c.kept) << name;
    }
  }
}

// The four-colour toggle drops the atlas: one set aside by a resize must not come back.
TEST(ResizedEvent, AnAtlasDroppedAfterTheResizeIsDrawnAfresh) {
  TestGame t(800, 480);
  init(t.game);
  t.frame();
  t.runtime.set_window_size(1000, 480);
  window_resized(t.game);
  drop_card_atlas(t.game);
  t.frame();
  int moved = 0;
  for (const auto& call : t.draw.named("image_move")) moved += call.args[2] == 1;
  EXPECT_EQ(moved, 5) << "the backs only";
  const ImageId atlas = t.game.window->sprite_cards;
  EXPECT_TRUE(std::any_of(t.draw.calls.begin(), t.draw.calls.end(),
                          [&](const DrawCall& d) { return d.target == atlas; }));
}

// Textures lost with the renderer are drawn afresh, also when the resize that comes with
// them keeps the shorter side: on the desktop its event comes first, a phone's poll after.
TEST(ImagesLost, TheCardImagesAreDrawnAfreshWithATurnThatKeepsTheShorterSide) {
  for (PlatformKind kind : {PlatformKind::desktop, PlatformKind::phone}) {
    TestGame t(320, 480, kind);
    init(t.game);
    t.frame();
    t.runtime.set_window_size(480, 320);
    window_resized(t.game);
    window_images_lost(t.game);
    t.frame();
    EXPECT_EQ(t.runtime.view_width(), 480);
    EXPECT_TRUE(t.draw.named("image_move").empty()) << int(kind);
    const Metrics m = metrics_for(480, 320);
    EXPECT_EQ(atlas_built(t), std::pair(atlas_width(m.CW), atlas_height(m.CH))) << int(kind);
    EXPECT_EQ(t.game.window->card_art.cells_left, 0);
  }
}

TEST(SizePoll, DesktopAndStoreFollowTheResizedEventInstead) {
  for (PlatformKind kind : {PlatformKind::desktop, PlatformKind::store}) {
    TestGame t(800, 480, kind);
    init(t.game);
    t.runtime.set_window_size(1024, 600);
    t.frame();
    // The window is already 1024 wide, but the view keeps its old width until the event is
    // handled.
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
  // If the event resized here too, the poll in the next frame would bring the count to two for a
  // single change.
  EXPECT_EQ(t.runtime.resizes, before);
  t.frame();
  EXPECT_EQ(t.runtime.resizes, before + 1);
}

TEST(SizePoll, MovesTheBannerToTheNewBottomCentreWhileAMenuExists) {
  TestGame t(320, 480, PlatformKind::android);
  init(t.game);
  // The banner is moved only while a menu exists, so the first half depends on init having made
  // one.
  ASSERT_TRUE(t.game.menu);
  ads_create(t.game);
  t.runtime.set_window_size(800, 480);
  t.frame();
  ASSERT_TRUE(t.game.layers.ads.banner);
  // The banner is 320 by 50: centred in 800 it starts at x = 240, and resting on the bottom of 480
  // it starts at y = 430.
  EXPECT_EQ(t.game.layers.ads.banner->x, (800 - 320) / 2);
  EXPECT_EQ(t.game.layers.ads.banner->y, 480 - 50);

  // Without a menu the banner is not added again.
  t.game.destroy(t.game.menu);
  ads_remove(t.game);
  // Another size change makes the poll act again; with the menu gone, it must leave the removed
  // banner away.
  t.runtime.set_window_size(480, 800);
  t.frame();
  EXPECT_FALSE(t.game.layers.ads.banner);
}

}  // namespace
}  // namespace pesten
