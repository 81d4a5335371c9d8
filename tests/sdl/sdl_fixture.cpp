// SPDX-License-Identifier: GPL-3.0-or-later
#include "sdl/sdl_fixture.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/leak_check.h"
#include "platform/sprites.h"
#include "support/build_paths.h"

namespace pesten::testing {

// Keeps one hidden 64 x 64 window and its renderer for a whole suite, while each test gets a new
// drawing layer and its own assets folder. A test directs drawing to a target, draws through
// draw_, then copies the pixels back with read and checks them by coordinate. Sprites come from
// SVG text that the test writes itself.
SDL_Window* SdlDrawTest::window_ = nullptr;
SDL_Renderer* SdlDrawTest::renderer_ = nullptr;

void SdlDrawTest::SetUpTestSuite() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  keep_gl_drivers_loaded();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(TTF_Init(), 0);
  window_ = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window_, nullptr) << SDL_GetError();
  std::string error;
  renderer_ = create_accelerated_renderer(window_, error);
  ASSERT_NE(renderer_, nullptr) << error;
}

void SdlDrawTest::TearDownTestSuite() {
  // Runs even when setup stopped at a failed assertion, so either pointer may be null. The
  // renderer goes before the window it draws to.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // The pointers are static and shared with derived fixtures: null keeps a later suite from using
  // a destroyed renderer.
  renderer_ = nullptr, window_ = nullptr;
  TTF_Quit();
  SDL_Quit();
}

void SdlDrawTest::SetUp() {
  ASSERT_NE(renderer_, nullptr);
  // The built fonts, and a sprites folder of the test's own.
  std::filesystem::create_directories(assets_.file("sprites"));
  // Linked, not copied; the sprites folder is a real one, so write_svg leaves the build's assets
  // alone.
  std::filesystem::create_directory_symlink(testing::build_dir() + "/assets/fonts",
                                            assets_.file("fonts"));
  draw_ = std::make_unique<SdlDraw>(renderer_, assets_.path(), 64, 64);
}

void SdlDrawTest::TearDown() {
  draw_.reset();
}

Rgba SdlDrawTest::Pixels::at(int x, int y) const {
  // No stored byte reads as -1, so a point outside the picture differs from a transparent pixel.
  if (x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1, -1};
  // Rows are packed, four bytes a pixel: with w = 40, pixel (2, 1) starts at (40 + 2) x 4 = 168.
  const std::uint8_t* p = &data[(static_cast<std::size_t>(y) * w + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

SdlDrawTest::Pixels SdlDrawTest::read(ImageId id) {
  Pixels p;
  p.data = draw_->read_pixels(id, &p.w, &p.h);
  return p;
}

ImageId SdlDrawTest::target(int w, int h) {
  const ImageId t = draw_->target_create(w, h);
  draw_->target_set(t);
  return t;
}

void SdlDrawTest::write_svg(SpriteId s, const std::string& svg) {
  const SpriteInfo& info = sprite_info(s);
  std::string name = info.name;
  if (info.frames > 1) name += "_0";
  std::ofstream(assets_.file("sprites/" + name + ".svg")) << svg;
}

}  // namespace pesten::testing
