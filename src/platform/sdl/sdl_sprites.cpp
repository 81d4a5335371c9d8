#include "platform/sdl/sdl_sprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/sdl/sdl_limits.h"
#include "platform/sprites.h"

namespace pesten {
namespace {

SDL_Surface* rasterize(const std::string& svg, int w, int h) {
  // SDL_image leaks the parsed picture of a file that is no SVG at all; such a file never
  // gets that far.
  if (svg.find("<svg") == std::string::npos) {
    IMG_SetError("not an SVG file");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

}  // namespace

int wrap_frame(SpriteId s, int frame) {
  const int n = std::max(1, sprite_info(s).frames);
  return ((frame % n) + n) % n;
}

SdlSprites::SdlSprites(SDL_Renderer* renderer, std::string sprite_dir)
    : renderer_(renderer), dir_(std::move(sprite_dir)), cache_(kSpriteCacheBytes) {}

std::string SdlSprites::path(SpriteId s, int frame) const {
  const SpriteInfo& info = sprite_info(s);
  std::string name = info.name;
  if (info.frames > 1) name += "_" + std::to_string(frame);
  return dir_ + "/" + name + ".svg";
}

SdlSprites::Source& SdlSprites::source(SpriteId s, int frame) {
  frame = wrap_frame(s, frame);
  Source& src = sources_[{static_cast<int>(s), frame}];
  if (src.loaded) return src;
  src.loaded = true;
  const std::string file = path(s, frame);
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  src.svg = bytes.str();
  // Rasterizing at the natural size tells the size the SVG declares.
  SDL_Surface* natural = in ? rasterize(src.svg, 0, 0) : nullptr;
  if (!natural || natural->w <= 0 || natural->h <= 0) {
    std::fprintf(stderr, "pesten: cannot load sprite %s%s%s\n", file.c_str(), in ? ": " : "",
                 in ? IMG_GetError() : "");
    if (natural) SDL_FreeSurface(natural);
    src.svg.clear();
    return src;
  }
  src.w = natural->w;
  src.h = natural->h;
  src.ok = true;
  SDL_FreeSurface(natural);
  return src;
}

std::pair<double, double> SdlSprites::size(SpriteId s, int frame) {
  const Source& src = source(s, frame);
  return {double(src.w), double(src.h)};
}

const CachedTexture* SdlSprites::raster(SpriteId s, int frame, double raster_scale) {
  frame = wrap_frame(s, frame);
  const Source& src = source(s, frame);
  if (!src.ok || !(raster_scale > 0)) return nullptr;
  // Round up, so the picture is never drawn larger than it was rasterized.
  const double limit = double(kMaxRasterSide) / std::max(src.w, src.h);
  raster_scale = std::min(raster_scale, limit);
  const int w = std::max(1, static_cast<int>(std::ceil(src.w * raster_scale - 1e-6)));
  const int h = std::max(1, static_cast<int>(std::ceil(src.h * raster_scale - 1e-6)));
  const std::string key = std::to_string(int(s)) + "/" + std::to_string(frame) + "/" +
                          std::to_string(w) + "x" + std::to_string(h);
  if (const CachedTexture* t = cache_.find(key)) return t;

  SDL_Surface* surface = rasterize(src.svg, w, h);
  if (!surface) return nullptr;
  CachedTexture t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  t.w = surface->w;
  t.h = surface->h;
  // The rasterizer keeps the aspect ratio at the smaller of the two scales.
  const double used = std::min(double(w) / src.w, double(h) / src.h);
  t.content_w = std::min<double>(t.w, src.w * used);
  t.content_h = std::min<double>(t.h, src.h * used);
  SDL_FreeSurface(surface);
  if (!t.texture) return nullptr;
  SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  return cache_.insert(key, t);
}

}  // namespace pesten
