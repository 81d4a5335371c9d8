// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/texture_pool.h"

#include <gtest/gtest.h>

#include "sdl/sdl_fixture.h"

namespace pesten::testing {
namespace {

using TexturePoolTest = SdlDrawTest;

SDL_Texture* make(SDL_Renderer* r, int w, int h) {
  return SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
}

TEST_F(TexturePoolTest, GivesBackATargetOfTheSameSizeWithinAFrame) {
  TexturePool pool;
  SDL_Texture* a = make(renderer_, 40, 30);
  SDL_Texture* b = make(renderer_, 30, 40);
  pool.give(a, 40, 30);
  pool.give(b, 30, 40);
  EXPECT_EQ(pool.take(40, 40), nullptr) << "only the very size";
  EXPECT_EQ(pool.take(30, 40), b);
  EXPECT_EQ(pool.take(30, 40), nullptr) << "taken once";
  pool.end_frame();  // kept over the end of the frame it was given in
  EXPECT_EQ(pool.take(40, 30), a);
  pool.give(a, 40, 30);
  pool.end_frame();
  pool.end_frame();  // a whole frame unused: destroyed
  EXPECT_EQ(pool.take(40, 30), nullptr);
  SDL_DestroyTexture(b);
}

TEST_F(TexturePoolTest, GivesALastingTargetAtLeastTheSizeAskedForWithinABucket) {
  TexturePool pool;
  SDL_Texture* big = make(renderer_, 512, 256);
  pool.give_lasting(big, 512, 256);
  pool.end_frame();
  pool.end_frame();  // a lasting one outlives frames
  struct Ask {
    int w, h;
    bool gets;
  };
  // Beyond a bucket, it still serves up to four times the area asked for.
  for (const Ask ask :
       {Ask{513, 100, false}, Ask{300, 257, false}, Ask{250, 130, false}, Ask{500, 0, false},
        Ask{250, 140, true}, Ask{256, 200, true}, Ask{257, 1, true}, Ask{512, 256, true}}) {
    int tw = 0, th = 0;
    SDL_Texture* t = pool.take_at_least(ask.w, ask.h, 256, 0, 0, &tw, &th);
    EXPECT_EQ(t == big, ask.gets) << ask.w << "x" << ask.h;
    if (!t) continue;
    EXPECT_EQ(tw, 512);
    EXPECT_EQ(th, 256);
    pool.give_lasting(t, tw, th);
  }
  // A newer lasting target takes the older one's place.
  pool.give_lasting(make(renderer_, 256, 256), 256, 256);
  int tw = 0, th = 0;
  EXPECT_EQ(pool.take_at_least(300, 200, 256, 0, 0, &tw, &th), nullptr);
}

TEST_F(TexturePoolTest, ALastingTargetGoesOnceTheWindowHasSettled) {
  TexturePool pool;
  pool.give_lasting(make(renderer_, 512, 256), 512, 256);
  for (int f = 1; f < TexturePool::kLastingFrames; ++f) pool.end_frame();
  int tw = 0, th = 0;
  SDL_Texture* t = pool.take_at_least(512, 256, 256, 0, 0, &tw, &th);
  ASSERT_NE(t, nullptr) << "kept while a rebuild may still want it";
  // Given back, it starts its count afresh.
  pool.give_lasting(t, tw, th);
  for (int f = 1; f < TexturePool::kLastingFrames; ++f) pool.end_frame();
  EXPECT_EQ(pool.lasting_size(), std::make_pair(512, 256));
  pool.end_frame();
  EXPECT_EQ(pool.lasting_size(), std::make_pair(0, 0));
}

// Drawn into a drawing aid's larger texture and filtered down to half, the same pixels as
// from a target of the very size.
TEST_F(TexturePoolTest, ADrawingAidDrawsAndHalvesAsATargetOfItsSize) {
  const auto scene = [&](ImageId into) {
    draw_->target_set(into);
    draw_->set_colour(kRed);
    draw_->circle(101.3, 60.7, 47.2, false);
    draw_->set_colour(kBlue);
    draw_->line(3.1, 160.4, 290.6, 7.9, 3.3);
    draw_->triangle(150.2, 10.1, 280.7, 150.3, 160.9, 165.5, false);
  };
  const auto halved = [&](ImageId large) {
    const ImageId half = target(150, 85);
    draw_->image(large, 0, 0, 0.5, 0.5, 0, kWhite, 1);
    draw_->image_part(large, 101, 61, 80, 60, 20, 10, 0.5, 0.5, kWhite, 1);
    return read(half);
  };
  const ImageId exact = draw_->target_create(300, 170);
  scene(exact);
  // Freed and made again a little smaller: the aid's texture is kept, with what it held.
  const ImageId first = draw_->aid_target_create(300, 171, 0, 0);
  draw_->target_set(first);
  draw_->set_colour(kYellow);
  draw_->rectangle(0, 0, 299, 170, false);
  draw_->image_free(first);
  const ImageId aid = draw_->aid_target_create(300, 170, 0, 0);
  // Its pixels are undefined until drawn: a transparent copy over them clears them.
  draw_->target_set(aid);
  draw_->set_blend(Blend::copy);
  draw_->set_colour(kBlack);
  draw_->set_alpha(0);
  draw_->rectangle(0, 0, 299, 169, false);
  draw_->set_blend(Blend::normal);
  draw_->set_alpha(1);
  scene(aid);
  const Pixels a = read(exact), b = read(aid);
  ASSERT_EQ(b.w, 300);
  ASSERT_EQ(b.h, 170);
  EXPECT_EQ(a.data, b.data);
  EXPECT_EQ(halved(exact).data, halved(aid).data);
}

// An aid that outgrows the kept one is made as large as the room at once, at most twice the
// size asked for each way, and serves every smaller window after it. The first aid is the
// size asked for, and so is one on a smaller screen, whose room the kept aid exceeds. A kept
// texture shows by the pixels it still holds.
TEST_F(TexturePoolTest, AnOutgrownAidIsMadeForTheLargestWindowAtOnce) {
  const auto aid = [&](int w, int h, Colour fill, int room_w = 1000, int room_h = 600) {
    const ImageId id = draw_->aid_target_create(w, h, room_w, room_h);
    const Pixels held = read(id);
    draw_->target_set(id);
    draw_->set_colour(fill);
    draw_->rectangle(0, 0, w - 1, h - 1, false);
    draw_->target_reset();
    draw_->image_free(id);
    return held.at(10, 10);
  };
  EXPECT_EQ(aid(300, 170, kYellow).a, 0) << "made";
  EXPECT_EQ(aid(600, 300, kBlue).a, 0) << "outgrown: made for the room";
  EXPECT_EQ(aid(1000, 600, kRed).b, 255) << "the room's aid";
  EXPECT_EQ(aid(100, 50, Colour{0, 255, 0}).r, 255) << "the room's aid, for a small window";
  EXPECT_EQ(aid(100, 50, kWhite, 300, 200).a, 0) << "larger than a smaller screen's room: made";
  EXPECT_EQ(aid(200, 100, kWhite, 300, 200).g, 255) << "made at its own size";
  // On a large screen, twice the size asked for.
  EXPECT_EQ(aid(600, 300, kBlue, 4000, 4000).a, 0) << "outgrown again";
  EXPECT_EQ(aid(1200, 600, kRed, 4000, 4000).b, 255) << "made twice as large";
  EXPECT_EQ(aid(1300, 700, kWhite, 4000, 4000).a, 0) << "and no larger";
}

TEST_F(TexturePoolTest, ATargetMadeFromAFreedOneStartsTransparent) {
  const ImageId first = target(20, 10);
  draw_->set_colour(kRed);
  draw_->rectangle(0, 0, 19, 9, false);
  draw_->image_free(first);
  const ImageId second = target(20, 10);
  const Pixels p = read(second);
  ASSERT_EQ(p.w, 20);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(p.at(x, y).a, 0) << x << "," << y;
}

// Its clearing waits for its first drawing, but it is transparent to whatever reads it first.
TEST_F(TexturePoolTest, AFreedTargetsTextureNeverDrawnIntoAgainDrawsTransparent) {
  const ImageId first = target(20, 10);
  draw_->set_colour(kRed);
  draw_->rectangle(0, 0, 19, 9, false);
  draw_->image_free(first);
  const ImageId unused = draw_->target_create(20, 10);
  const ImageId onto = target(20, 10);
  draw_->image(unused, 0, 0, 1, 1, 0, kWhite, 1);
  draw_->image_part(unused, 0, 0, 20, 10, 0, 0, 1, 1, kWhite, 1);
  const Pixels p = read(onto);
  ASSERT_EQ(p.w, 20);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(p.at(x, y).a, 0) << x << "," << y;
}

// A target's texture waits for its first use: whichever use that is, it starts transparent,
// and a clear or a drawing made frames later lands as one made at once.
TEST_F(TexturePoolTest, ATargetFirstUsedFramesLaterIsAsOneUsedAtOnce) {
  const ImageId never = draw_->target_create(23, 11);
  const ImageId cleared = draw_->target_create(23, 11);
  const ImageId drawn = draw_->target_create(23, 11);
  draw_->present();
  draw_->present();
  Pixels p = read(never);
  ASSERT_EQ(p.w, 23);
  ASSERT_EQ(p.h, 11);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 23; ++x) ASSERT_EQ(p.at(x, y).a, 0) << x << "," << y;
  draw_->target_set(cleared);
  draw_->clear(kRed, 1);
  draw_->target_set(drawn);
  draw_->set_colour(kBlue);
  draw_->rectangle(2, 3, 9, 6, false);
  draw_->target_reset();
  p = read(cleared);
  EXPECT_EQ(p.at(0, 0).r, 255);
  EXPECT_EQ(p.at(22, 10).a, 255);
  p = read(drawn);
  EXPECT_EQ(p.at(2, 3).b, 255);
  EXPECT_EQ(p.at(2, 3).a, 255);
  EXPECT_EQ(p.at(10, 3).a, 0) << "the rest is transparent";
}

}  // namespace
}  // namespace pesten::testing
