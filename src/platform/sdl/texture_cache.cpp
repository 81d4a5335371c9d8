// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/texture_cache.h"

#include "platform/sdl/frame_record.h"

namespace pesten {
namespace {

// Keeps textures in a list ordered by last use, with a map from key to list node, and counts four
// bytes a texel against a budget. The list, the map and the byte count must change together.
std::size_t bytes_of(const CachedTexture& t) {
  return static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
}

}  // namespace

const CachedTexture* TextureCache::find(const std::string& key) {
  auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  // Splicing keeps iterators valid, so the map needs no update.
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->t;
}

void TextureCache::release(SDL_Texture* t) {
  if (on_release_) on_release_(t);
  SDL_DestroyTexture(t);
}

const CachedTexture* TextureCache::insert(const std::string& key, CachedTexture t) {
  t.version = new_texture_version();
  if (auto it = map_.find(key); it != map_.end()) {
    bytes_ -= bytes_of(it->second->t);
    release(it->second->t.texture);
    order_.erase(it->second);
    map_.erase(it);
  }
  order_.push_front({key, t});
  map_[key] = order_.begin();
  bytes_ += bytes_of(t);
  // The last entry stays even when it alone exceeds the budget, so the returned pointer is valid.
  while (bytes_ > budget_ && order_.size() > 1) {
    Entry& old = order_.back();
    bytes_ -= bytes_of(old.t);
    // SDL flushes queued drawing that still uses the texture before destroying it.
    release(old.t.texture);
    // The key lives in the list node, so the map entry goes first.
    map_.erase(old.key);
    order_.pop_back();
  }
  return &order_.front().t;
}

void TextureCache::clear() {
  for (Entry& e : order_) release(e.t.texture);
  order_.clear();
  map_.clear();
  bytes_ = 0;
}

}  // namespace pesten
