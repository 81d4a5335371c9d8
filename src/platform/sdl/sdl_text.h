// SPDX-License-Identifier: GPL-3.0-or-later
// Text through SDL2_ttf: each line rendered white at the pixel size it is drawn at and tinted
// by vertex colours, so one cached texture serves every colour and text stays crisp.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/types.h"
#include "platform/sdl/texture_cache.h"

namespace pesten {

class SdlText {
 public:
  SdlText(SDL_Renderer* renderer, std::string font_dir);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // The font's size in pixels at scale 1.
  static int design_size(FontId f);
  // Width of one line and the height of a line, in pixels at `px`.
  double line_width(FontId f, int px, const std::string& line);
  double line_skip(FontId f, int px);
  // One line rendered white at `px`; nullptr for an empty line or when the font is missing.
  const CachedTexture* line(FontId f, int px, const std::string& line);

  // Bytes of the cached textures, which stay within the cache's budget.
  std::size_t cache_bytes() const { return cache_.bytes(); }

  // Called with each cached texture just before it is destroyed.
  void on_release(std::function<void(const SDL_Texture*)> hook) {
    cache_.on_release(std::move(hook));
  }

 private:
  TTF_Font* font(FontId f, int px);
  // The bytes of f's file, read on first use; empty when it cannot be read.
  const std::string& file_bytes(FontId f);

  SDL_Renderer* renderer_;
  std::string font_dir_;
  // The font files' bytes, by name; the open fonts read them where they are.
  std::map<std::string, std::string> files_;
  std::list<std::pair<std::pair<int, int>, TTF_Font*>> open_;  // most recent first
  TextureCache cache_;
  bool reported_[3] = {false, false, false};
};

// "#" starts a new line in every text that is drawn.
std::vector<std::string> split_lines(const std::string& s);

}  // namespace pesten
