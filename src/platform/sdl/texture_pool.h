// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing targets given back, kept for a frame in case one of the same size is asked for:
// a window being resized frees its card images and makes them again at the new size, most
// often the same as the old, and making a large target costs far more than clearing one.
// A drawing aid's target is kept until the next one, which may be a little smaller.
#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/sdl/target_release.h"

namespace pesten {

class TexturePool {
 public:
  static constexpr int kMostLastingExcess = 4;
  // A lasting one untaken for this many frames goes: the window has settled at a size, and
  // the aid of a drag's largest size would hold its memory for good.
  static constexpr int kLastingFrames = 120;
  TexturePool() = default;
  ~TexturePool() { clear(); }
  TexturePool(const TexturePool&) = delete;
  TexturePool& operator=(const TexturePool&) = delete;

  // A kept target of exactly w x h, now the caller's; nullptr when there is none.
  SDL_Texture* take(int w, int h);
  // The smallest kept target of at least w x h and at most one bucket larger each way, now
  // the caller's, its size in *tw x *th; nullptr when there is none. A lasting one may be
  // larger still: up to kMostLastingExcess times the area, or any size within room_w x
  // room_h. A window made smaller keeps using the aid of its larger size, whose making (tens
  // of milliseconds) would stall a frame, and the aid made for the screen's largest window
  // serves every smaller one.
  SDL_Texture* take_at_least(int w, int h, int bucket, int room_w, int room_h, int* tw, int* th);
  // Keeps a target the caller is done with.
  void give(SDL_Texture* t, int w, int h);
  // Keeps it past the frame's end as well, until taken, in place of any kept so before: a
  // large drawing aid, which the next rebuild wants again however long that takes.
  void give_lasting(SDL_Texture* t, int w, int h);
  // The lasting one's size; 0 x 0 when none is kept.
  std::pair<int, int> lasting_size() const;
  // Destroys the lasting one, if any.
  void drop_lasting();
  // A frame has ended: destroys what was kept since before the last frame's end, and a
  // lasting one kept kLastingFrames frames.
  void end_frame();
  void clear();
  bool empty() const { return kept_.empty(); }
  // What destroys the targets it drops; SDL_DestroyTexture alone when unset.
  void set_release(const TargetRelease* release) { release_ = release; }

 private:
  void destroy(SDL_Texture* t) const;

  struct Kept {
    SDL_Texture* texture;
    int w, h;
    bool old;        // kept over a whole frame already
    bool lasting;    // kept past frame ends
    int frames = 0;  // frame ends it was kept over
  };
  std::vector<Kept> kept_;
  const TargetRelease* release_ = nullptr;
};

}  // namespace pesten
