#include "platform/sdl/texture_pool.h"

#include <algorithm>

namespace pesten {

SDL_Texture* TexturePool::take(int w, int h) {
  auto it =
      std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.w == w && k.h == h; });
  if (it == kept_.end()) return nullptr;
  SDL_Texture* t = it->texture;
  kept_.erase(it);
  return t;
}

void TexturePool::give(SDL_Texture* t, int w, int h) {
  if (t) kept_.push_back({t, w, h, false});
}

void TexturePool::end_frame() {
  std::erase_if(kept_, [](const Kept& k) {
    if (k.old) SDL_DestroyTexture(k.texture);
    return k.old;
  });
  for (Kept& k : kept_) k.old = true;
}

void TexturePool::clear() {
  for (const Kept& k : kept_) SDL_DestroyTexture(k.texture);
  kept_.clear();
}

}  // namespace pesten
