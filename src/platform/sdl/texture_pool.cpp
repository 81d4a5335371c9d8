// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/texture_pool.h"

#include <algorithm>

namespace pesten {

// Hands kept drawing targets back out by exact or approximate size and destroys those that wait
// too long. Taking removes the entry, so ownership passes to the caller until the target is given
// back, which starts its age afresh. Targets still kept are destroyed through release_ when set,
// which must then outlive the pool.
SDL_Texture* TexturePool::take(int w, int h) {
  auto it =
      std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.w == w && k.h == h; });
  if (it == kept_.end()) return nullptr;
  SDL_Texture* t = it->texture;
  kept_.erase(it);
  return t;
}

SDL_Texture* TexturePool::take_at_least(int w, int h, int bucket, int room_w, int room_h, int* tw,
                                        int* th) {
  auto best = kept_.end();
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    const bool near = it->w < w + bucket && it->h < h + bucket;
    // For 100 x 100 wanted, a lasting 200 x 200 just passes: 40000 is at most 4 * 10000.
    const bool spare =
        static_cast<long long>(it->w) * it->h <= static_cast<long long>(kMostLastingExcess) * w * h;
    const bool within = it->w <= room_w && it->h <= room_h;
    const bool fits = it->w >= w && it->h >= h && (near || (it->lasting && (spare || within)));
    if (fits && (best == kept_.end() || it->w * it->h < best->w * best->h)) best = it;
  }
  if (best == kept_.end()) return nullptr;
  SDL_Texture* t = best->texture;
  *tw = best->w, *th = best->h;
  kept_.erase(best);
  return t;
}

void TexturePool::give(SDL_Texture* t, int w, int h) {
  if (t) kept_.push_back({t, w, h, false, false});
}

void TexturePool::give_lasting(SDL_Texture* t, int w, int h) {
  if (!t) return;
  // Dropping the earlier one first keeps at most one lasting target.
  drop_lasting();
  kept_.push_back({t, w, h, false, true});
}

std::pair<int, int> TexturePool::lasting_size() const {
  for (const Kept& k : kept_)
    if (k.lasting) return {k.w, k.h};
  return {0, 0};
}

void TexturePool::drop_lasting() {
  std::erase_if(kept_, [this](const Kept& k) {
    if (k.lasting) destroy(k.texture);
    return k.lasting;
  });
}

void TexturePool::end_frame() {
  for (Kept& k : kept_) ++k.frames;
  std::erase_if(kept_, [this](const Kept& k) {
    const bool done = k.lasting ? k.frames >= kLastingFrames : k.old;
    if (done) destroy(k.texture);
    return done;
  });
  // Marking after the sweep lets a plain target survive the first frame end after it was given;
  // the second destroys it. Lasting ones are marked too, but go by their frame count.
  for (Kept& k : kept_) k.old = true;
}

void TexturePool::clear() {
  for (const Kept& k : kept_) destroy(k.texture);
  kept_.clear();
}

void TexturePool::destroy(SDL_Texture* t) const {
  if (release_)
    release_->destroy(t);
  else
    SDL_DestroyTexture(t);
}

}  // namespace pesten
