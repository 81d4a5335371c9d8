// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped SVG art, rasterized at the pixel size each sprite is drawn at so it stays crisp
// at every window size. A missing or broken file draws nothing and is reported once.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/draw.h"
#include "core/types.h"
#include "platform/sdl/texture_cache.h"

namespace pesten {

class RasterPrefetch;

// One frame's SVG file: its bytes and the size it declares.
struct SpriteSource {
  bool ok = false;
  std::string svg;
  int w = 0, h = 0;
};
// Reads frame `frame` of `s` from the folder; on failure `error` (if given) says why.
SpriteSource read_sprite_source(const std::string& sprite_dir, SpriteId s, int frame,
                                std::string* error = nullptr);
// The pixels of a raster at `scale` times the source's size, rounded up, so that the picture
// is never drawn larger than it was rasterized.
std::pair<int, int> raster_size(const SpriteSource& src, double scale);
// Names one raster of one frame.
std::string raster_key(SpriteId s, int frame, int w, int h);
// The picture at w x h (0 x 0: its own size); nullptr when it does not draw. Safe on any
// thread.
SDL_Surface* rasterize_svg(const std::string& svg, int w, int h);

class SdlSprites {
 public:
  // Rasters that `prefetch` (if any) made ahead are taken from it.
  SdlSprites(SDL_Renderer* renderer, std::string sprite_dir, RasterPrefetch* prefetch = nullptr);
  ~SdlSprites();
  SdlSprites(const SdlSprites&) = delete;
  SdlSprites& operator=(const SdlSprites&) = delete;

  // Starts rasterizing on other cores the uses that are not cached yet; a raster still being
  // made when it is drawn is waited for. Replaces the last such batch.
  void prefetch(const std::vector<SpriteUse>& uses);

  // The frame's size at scale 1 (the SVG's own width and height); 0 x 0 when it cannot load.
  std::pair<double, double> size(SpriteId s, int frame);
  // The frame rasterized at `raster_scale` times its scale-1 size; nullptr when it cannot load.
  const CachedTexture* raster(SpriteId s, int frame, double raster_scale);

  // Bytes of the cached textures, which stay within the cache's budget.
  std::size_t cache_bytes() const { return cache_.bytes(); }

  // Called with each cached texture just before it is destroyed.
  void on_release(std::function<void(const SDL_Texture*)> hook) {
    cache_.on_release(std::move(hook));
  }

 private:
  SpriteSource& source(SpriteId s, int frame);

  SDL_Renderer* renderer_;
  std::string dir_;
  RasterPrefetch* prefetch_;
  std::unique_ptr<RasterPrefetch> ahead_;                // the last prefetch batch
  std::map<std::pair<int, int>, SpriteSource> sources_;  // read once, broken ones too
  TextureCache cache_;
};

// The frame index as drawn: frames wrap round, as an animation's index does.
int wrap_frame(SpriteId s, int frame);

}  // namespace pesten
