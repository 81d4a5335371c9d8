// SPDX-License-Identifier: GPL-3.0-or-later
// The text and sprite caches level off: however many distinct lines and sizes are drawn, the
// bytes they keep never pass their budgets.
#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/sdl/sdl_limits.h"
#include "platform/sdl/sdl_sprites.h"
#include "platform/sdl/sdl_text.h"
#include "sdl/sdl_fixture.h"

namespace pesten::testing {
namespace {

using CacheBoundsTest = SdlDrawTest;

TEST_F(CacheBoundsTest, ManyDistinctTextLinesStayWithinTheTextBudget) {
  SdlText text(renderer_, assets_.file("fonts"));
  std::size_t most = 0, inserted = 0;
  for (int i = 0; i < 200; ++i) {
    // Long lines at large sizes: a few MiB each, so the budget fills many times over.
    const std::string line = "Line " + std::to_string(i) + std::string(60, 'W');
    const CachedTexture* t = text.line(FontId::info, 100 + i % 7, line);
    ASSERT_NE(t, nullptr);
    inserted += std::size_t(t->w) * t->h * 4;
    most = std::max(most, text.cache_bytes());
    ASSERT_LE(text.cache_bytes(), kTextCacheBytes) << "line " << i;
  }
  EXPECT_GT(inserted, 3 * kTextCacheBytes);  // the cache was made to drop lines
  EXPECT_GT(most, kTextCacheBytes / 2);      // and it kept what fits
  std::printf("text cache: %zu MiB drawn, at most %zu MiB kept, budget %zu MiB\n", inserted >> 20,
              most >> 20, kTextCacheBytes >> 20);
}

TEST_F(CacheBoundsTest, ManyDistinctSpriteSizesStayWithinTheSpriteBudget) {
  write_svg(SpriteId::arrow,
            "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
            "<rect width='100' height='100' fill='#c33'/></svg>");
  SdlSprites sprites(renderer_, assets_.file("sprites"));
  std::size_t most = 0, inserted = 0;
  for (int i = 0; i < 48; ++i) {
    // 1000 to 2410 pixels square: 4 to 22 MiB each.
    const CachedTexture* t = sprites.raster(SpriteId::arrow, 0, 10.0 + 0.3 * i);
    ASSERT_NE(t, nullptr);
    inserted += std::size_t(t->w) * t->h * 4;
    most = std::max(most, sprites.cache_bytes());
    ASSERT_LE(sprites.cache_bytes(), kSpriteCacheBytes) << "size " << t->w;
  }
  EXPECT_GT(inserted, 3 * kSpriteCacheBytes);
  EXPECT_GT(most, kSpriteCacheBytes / 2);
  std::printf("sprite cache: %zu MiB drawn, at most %zu MiB kept, budget %zu MiB\n", inserted >> 20,
              most >> 20, kSpriteCacheBytes >> 20);
}

}  // namespace
}  // namespace pesten::testing
