// The shipped SVG art, rasterized at the pixel size each sprite is drawn at so it stays crisp
// at every window size. A missing or broken file draws nothing and is reported once.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <utility>

#include "platform/sdl/texture_cache.h"
#include "platform/types.h"

namespace pesten {

class SdlSprites {
 public:
  SdlSprites(SDL_Renderer* renderer, std::string sprite_dir);

  // The frame's size at scale 1 (the SVG's own width and height); 0 x 0 when it cannot load.
  std::pair<double, double> size(SpriteId s, int frame);
  // The frame rasterized at `raster_scale` times its scale-1 size; nullptr when it cannot load.
  const CachedTexture* raster(SpriteId s, int frame, double raster_scale);

  // Called with each cached texture just before it is destroyed.
  void on_release(std::function<void(const SDL_Texture*)> hook) {
    cache_.on_release(std::move(hook));
  }

 private:
  struct Source {
    bool loaded = false, ok = false;
    std::string svg;  // the file's bytes
    int w = 0, h = 0;
  };
  Source& source(SpriteId s, int frame);
  std::string path(SpriteId s, int frame) const;

  SDL_Renderer* renderer_;
  std::string dir_;
  std::map<std::pair<int, int>, Source> sources_;
  TextureCache cache_;
};

// The frame index as drawn: frames wrap round, as an animation's index does.
int wrap_frame(SpriteId s, int frame);

}  // namespace pesten
