// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_sprites.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include "core/text.h"
#include "platform/sdl/raster_prefetch.h"
#include "platform/sdl/sdl_limits.h"
#include "platform/sprites.h"

namespace pesten {
namespace {

bool fully_opaque(SDL_Surface* s) {
  const Uint32 mask = s->format->Amask;
  if (mask == 0) return true;
  if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w && opaque; ++x) opaque = (row[x] & mask) == mask;
  }
  SDL_UnlockSurface(s);
  return opaque;
}

std::string sprite_path(const std::string& dir, SpriteId s, int frame) {
  const SpriteInfo& info = sprite_info(s);
  std::string name = info.name;
  if (info.frames > 1) name.append(1, '_').append(std::to_string(frame));
  return dir + "/" + name + ".svg";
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
    // strtod's reading up to a first NUL, with an underflow kept as its tiny value.
    const std::optional<double> v =
        parse_number<double>(value.c_str(), NumberSyntax::c_library_unranged);
    if (!v || !(*v > 0) || *v > kMaxRasterSide) return false;
    out = static_cast<int>(std::ceil(*v));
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

SDL_Surface* rasterize_svg(const std::string& svg, int w, int h) {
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

SpriteSource read_sprite_source(const std::string& sprite_dir, SpriteId s, int frame,
                                std::string* error) {
  SpriteSource src;
  const std::string file = sprite_path(sprite_dir, s, wrap_frame(s, frame));
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  src.svg = bytes.str();
  if (in && declared_size(src.svg, src.w, src.h)) {
    src.ok = true;
    return src;
  }
  // Rasterizing at the natural size tells the size the SVG declares.
  SDL_Surface* natural = in ? rasterize_svg(src.svg, 0, 0) : nullptr;
  if (!natural || natural->w <= 0 || natural->h <= 0) {
    if (error) *error = file + (in ? std::string(": ") + IMG_GetError() : "");
    if (natural) SDL_FreeSurface(natural);
    return {};
  }
  src.w = natural->w;
  src.h = natural->h;
  src.ok = true;
  SDL_FreeSurface(natural);
  return src;
}

std::pair<int, int> raster_size(const SpriteSource& src, double scale) {
  const double limit = double(kMaxRasterSide) / std::max({src.w, src.h, 1});
  scale = std::min(scale, limit);
  return {std::max(1, static_cast<int>(std::ceil(src.w * scale - 1e-6))),
          std::max(1, static_cast<int>(std::ceil(src.h * scale - 1e-6)))};
}

std::string raster_key(SpriteId s, int frame, int w, int h) {
  return std::to_string(int(s)) + "/" + std::to_string(frame) + "/" + std::to_string(w) + "x" +
         std::to_string(h);
}

int wrap_frame(SpriteId s, int frame) {
  const int n = std::max(1, sprite_info(s).frames);
  return ((frame % n) + n) % n;
}

SdlSprites::SdlSprites(SDL_Renderer* renderer, std::string sprite_dir, RasterPrefetch* prefetch)
    : renderer_(renderer),
      dir_(std::move(sprite_dir)),
      prefetch_(prefetch),
      cache_(kSpriteCacheBytes) {}

SdlSprites::~SdlSprites() = default;

void SdlSprites::prefetch(const std::vector<SpriteUse>& uses) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A browser build without threads cannot start the workers (std::thread aborts there): its
  // rasters are made when first drawn, as without a prefetch.
  (void)uses;
  return;
#endif
  std::vector<SpriteUse> wanted;
  for (const SpriteUse& use : uses) {
    const SpriteSource& src = source(use.sprite, use.frame);
    if (!src.ok || !(use.scale > 0)) continue;
    const auto [w, h] = raster_size(src, use.scale);
    if (!cache_.find(raster_key(use.sprite, wrap_frame(use.sprite, use.frame), w, h)))
      wanted.push_back(use);
  }
  if (!wanted.empty()) ahead_ = std::make_unique<RasterPrefetch>(dir_, wanted);
}

SpriteSource& SdlSprites::source(SpriteId s, int frame) {
  frame = wrap_frame(s, frame);
  const auto key = std::make_pair(static_cast<int>(s), frame);
  if (auto it = sources_.find(key); it != sources_.end()) return it->second;
  std::string error;
  SpriteSource& src = sources_[key] = read_sprite_source(dir_, s, frame, &error);
  if (!src.ok) std::fprintf(stderr, "Cannot load sprite %s\n", error.c_str());
  return src;
}

std::pair<double, double> SdlSprites::size(SpriteId s, int frame) {
  const SpriteSource& src = source(s, frame);
  return {double(src.w), double(src.h)};
}

const CachedTexture* SdlSprites::raster(SpriteId s, int frame, double raster_scale) {
  frame = wrap_frame(s, frame);
  SpriteSource& src = source(s, frame);
  if (!src.ok || !(raster_scale > 0)) return nullptr;
  const auto [w, h] = raster_size(src, raster_scale);
  const std::string key = raster_key(s, frame, w, h);
  if (const CachedTexture* t = cache_.find(key)) return t;

  SDL_Surface* surface = prefetch_ ? prefetch_->take(key) : nullptr;
  if (!surface && ahead_) surface = ahead_->take(key);
  if (!surface) surface = rasterize_svg(src.svg, w, h);
  if (!surface) {
    // A picture that declared its size but does not draw: reported once, then left out.
    std::fprintf(stderr, "Cannot load sprite %s: %s\n", sprite_path(dir_, s, frame).c_str(),
                 IMG_GetError());
    src = SpriteSource{};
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
  t.opaque = fully_opaque(surface);
  SDL_FreeSurface(surface);
  if (!t.texture) return nullptr;
  SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  return cache_.insert(key, t);
}

}  // namespace pesten
