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

}  // namespace
}  // namespace pesten::testing
