// Drawing targets given back, kept for a frame in case one of the same size is asked for:
// a window being resized frees its card images and makes them again at the new size, most
// often the same as the old, and making a large target costs far more than clearing one.
#pragma once

#include <SDL.h>

#include <vector>

namespace pesten {

class TexturePool {
 public:
  TexturePool() = default;
  ~TexturePool() { clear(); }
  TexturePool(const TexturePool&) = delete;
  TexturePool& operator=(const TexturePool&) = delete;

  // A kept target of exactly w x h, now the caller's; nullptr when there is none.
  SDL_Texture* take(int w, int h);
  // Keeps a target the caller is done with.
  void give(SDL_Texture* t, int w, int h);
  // A frame has ended: destroys what was kept since before the last frame's end.
  void end_frame();
  void clear();

 private:
  struct Kept {
    SDL_Texture* texture;
    int w, h;
    bool old;  // kept over a whole frame already
  };
  std::vector<Kept> kept_;
};

}  // namespace pesten
