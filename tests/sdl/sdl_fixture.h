// SPDX-License-Identifier: GPL-3.0-or-later
// A real SDL renderer on the offscreen driver for pixel tests of the drawing layer.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_draw.h"
#include "support/test_game.h"

namespace pesten::testing {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

class SdlDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Pixels of an image, or of the last presented frame for kNoImage.
  struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint8_t> data;
    Rgba at(int x, int y) const;
  };
  Pixels read(ImageId id);
  // A target of w x h, cleared to transparent, with drawing directed to it.
  ImageId target(int w, int h);
  // Writes an SVG into the test's sprites folder under the name of sprite `s`, frame 0.
  void write_svg(SpriteId s, const std::string& svg);

  static SDL_Window* window_;
  static SDL_Renderer* renderer_;
  TempDir assets_;
  std::unique_ptr<SdlDraw> draw_;
};

}  // namespace pesten::testing
