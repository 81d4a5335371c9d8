// SPDX-License-Identifier: GPL-3.0-or-later
// A bounded least-recently-used cache of textures rendered at one size (text lines, sprites
// rasterized at the size they are drawn at). Over budget, the oldest entries are destroyed.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

namespace pesten {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  // The part of the texture that holds the picture, in texels (rasterizers round up).
  double content_w = 0, content_h = 0;
  std::uint64_t version = 0;  // names the contents; set when the cache takes the texture
  bool opaque = false;        // every texel has full alpha
};

class TextureCache {
 public:
  explicit TextureCache(std::size_t budget_bytes) : budget_(budget_bytes) {}
  ~TextureCache() { clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The entry for `key`, marked as just used; nullptr when absent.
  const CachedTexture* find(const std::string& key);
  // Takes ownership of the texture. The new entry is never evicted by its own insertion.
  const CachedTexture* insert(const std::string& key, CachedTexture t);
  void clear();
  // Called with each texture just before the cache destroys it.
  void on_release(std::function<void(const SDL_Texture*)> hook) { on_release_ = std::move(hook); }
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return map_.size(); }

 private:
  struct Entry {
    std::string key;
    CachedTexture t;
  };
  void release(SDL_Texture* t);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::function<void(const SDL_Texture*)> on_release_;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> map_;
};

}  // namespace pesten
