// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped pictures, checked as the game's SVG renderer reads them: every sprite of the
// table has its files, they rasterize, the table backgrounds repeat without a seam, and the
// court pictures leave the card's corner indices clear.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sprites.h"
#include "support/build_paths.h"

namespace pesten {
namespace {

std::string sprite_file(SpriteId s, int frame) {
  const SpriteInfo& info = sprite_info(s);
  std::string name = info.name;
  if (info.frames > 1) name += "_" + std::to_string(frame);
  return testing::source_dir() + "/assets/sprites/" + name + ".svg";
}

std::string read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The picture as RGBA32 at w x h (0 x 0: its own size), or null when it does not load.
SDL_Surface* rasterize(const std::string& svg, int w = 0, int h = 0) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raw) return nullptr;
  SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return out;
}

struct Pixel {
  int r, g, b, a;
};

Pixel at(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

int difference(Pixel p, Pixel q) {
  return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
}

bool is_tile(SpriteId s) {
  return s >= SpriteId::background_table_0 && s <= SpriteId::background_back_texture;
}

TEST(SpriteFiles, EveryFrameLoadsWithItsOwnSizeAndNoText) {
  for (int i = 0; i < static_cast<int>(SpriteId::count); ++i) {
    const auto s = static_cast<SpriteId>(i);
    for (int f = 0; f < sprite_info(s).frames; ++f) {
      const std::string file = sprite_file(s, f);
      SCOPED_TRACE(file);
      const std::string svg = read(file);
      ASSERT_FALSE(svg.empty());
      // The renderer draws no text elements: lettering must be paths.
      EXPECT_EQ(svg.find("<text"), std::string::npos);
      SDL_Surface* img = rasterize(svg);
      ASSERT_NE(img, nullptr) << IMG_GetError();
      EXPECT_GT(img->w, 16);
      EXPECT_GT(img->h, 16);
      if (is_tile(s)) {
        // The menu previews a background's top-left 224 x 224.
        EXPECT_GE(img->w, 256);
        EXPECT_GE(img->h, 256);
      }
      SDL_FreeSurface(img);
    }
  }
}

// A seam shows as a jump between the last and the first row or column that is much larger
// than the jumps between neighbouring rows and columns inside the tile.
TEST(SpriteFiles, BackgroundsRepeatWithoutASeam) {
  for (int i = static_cast<int>(SpriteId::background_table_0);
       i <= static_cast<int>(SpriteId::background_back_texture); ++i) {
    const std::string file = sprite_file(static_cast<SpriteId>(i), 0);
    SCOPED_TRACE(file);
    SDL_Surface* img = rasterize(read(file));
    ASSERT_NE(img, nullptr);
    const int w = img->w, h = img->h;
    auto column_jump = [&](int x0, int x1) {
      double sum = 0;
      for (int y = 0; y < h; ++y) sum += difference(at(img, x0, y), at(img, x1, y));
      return sum / h;
    };
    auto row_jump = [&](int y0, int y1) {
      double sum = 0;
      for (int x = 0; x < w; ++x) sum += difference(at(img, x, y0), at(img, x, y1));
      return sum / w;
    };
    double inside_x = 0, inside_y = 0;
    for (int x = 0; x + 1 < w; ++x) inside_x = std::max(inside_x, column_jump(x, x + 1));
    for (int y = 0; y + 1 < h; ++y) inside_y = std::max(inside_y, row_jump(y, y + 1));
    EXPECT_LE(column_jump(w - 1, 0), inside_x + 1);
    EXPECT_LE(row_jump(h - 1, 0), inside_y + 1);
    SDL_FreeSurface(img);
  }
}

// The card draws a court at half its size centred on the body, whose top-left and
// bottom-right corners hold the value and suit (about 22 x 45 at a 600-pixel side). Those
// corners of the picture stay fully transparent.
TEST(SpriteFiles, CourtsLeaveTheCornerIndicesClear) {
  for (SpriteId s : {SpriteId::jack, SpriteId::queen, SpriteId::king}) {
    for (int f = 0; f < 4; ++f) {
      const std::string file = sprite_file(s, f);
      SCOPED_TRACE(file);
      SDL_Surface* img = rasterize(read(file));
      ASSERT_NE(img, nullptr);
      // The body at scale 1 is 80 x 120; the picture is drawn at half size over it.
      const double k = img->w / 160.0;
      EXPECT_NEAR(img->h / k, 240, 1) << "a court covers the body exactly";
      int covered = 0;
      for (int y = 0; y < static_cast<int>(2 * 46 * k); ++y)
        for (int x = 0; x < static_cast<int>(2 * 23 * k); ++x) {
          covered += at(img, x, y).a > 0;
          covered += at(img, img->w - 1 - x, img->h - 1 - y).a > 0;
        }
      EXPECT_EQ(covered, 0);
      SDL_FreeSurface(img);
    }
  }
}

}  // namespace
}  // namespace pesten
