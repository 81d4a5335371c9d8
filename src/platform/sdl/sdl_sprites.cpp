#include "platform/sdl/sdl_sprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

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

// A length attribute of the root element in pixels, as the rasterizer reads it: a plain
// number or one in "px". Other units (or none at all) leave it to the rasterizer.
bool declared_length(std::string_view tag, std::string_view name, int& out) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name ("stroke-width" is not "width").
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::string_view rest = tag.substr(at + name.size());
    if (rest.size() < 2 || rest[0] != '=' || (rest[1] != '"' && rest[1] != '\'')) continue;
    const std::size_t end = rest.find(rest[1], 2);
    if (end == std::string_view::npos) return false;
    std::string value(rest.substr(2, end - 2));
    if (value.ends_with("px")) value.erase(value.size() - 2);
    char* unread = nullptr;
    const double v = std::strtod(value.c_str(), &unread);
    if (value.empty() || *unread != '\0' || !(v > 0) || v > kMaxRasterSide) return false;
    out = static_cast<int>(std::ceil(v));
    return true;
  }
  return false;
}

// The size that the root element declares, read without parsing the picture: rasterizing it
// just to learn its size costs as much as drawing it.
bool declared_size(std::string_view svg, int& w, int& h) {
  const std::size_t open = svg.find("<svg");
  const std::size_t close = open == std::string_view::npos ? open : svg.find('>', open);
  if (close == std::string_view::npos) return false;
  const std::string_view tag = svg.substr(open, close - open);
  return declared_length(tag, "width", w) && declared_length(tag, "height", h);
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
  if (info.frames > 1) name.append(1, '_').append(std::to_string(frame));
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
  if (in && declared_size(src.svg, src.w, src.h)) {
    src.ok = true;
    return src;
  }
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
  Source& src = source(s, frame);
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
  if (!surface) {
    // A picture that declared its size but does not draw: reported once, then left out.
    std::fprintf(stderr, "pesten: cannot load sprite %s: %s\n", path(s, frame).c_str(),
                 IMG_GetError());
    src = Source{true, false, {}, 0, 0};
    return nullptr;
  }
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
