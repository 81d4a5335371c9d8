// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites rasterized ahead on other cores. Before the window exists, start-up can tell which
// pictures its first frame will draw and at which scales (first_frame_sprites); opening the
// window and its renderer takes long enough to rasterize most of them meanwhile.
#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/draw.h"
#include "core/types.h"

namespace pesten {

class RasterPrefetch {
 public:
  // Starts rasterizing the uses (each distinct raster once) from the sprites in `sprite_dir`.
  RasterPrefetch(const std::string& sprite_dir, const std::vector<SpriteUse>& uses);
  // Waits for the workers and frees what nobody took.
  ~RasterPrefetch();
  RasterPrefetch(const RasterPrefetch&) = delete;
  RasterPrefetch& operator=(const RasterPrefetch&) = delete;

  // The raster named `key` (raster_key), waiting for it if it is still being made; the caller
  // owns it. nullptr when it was not asked for or did not draw.
  SDL_Surface* take(const std::string& key);
  // Rasters asked for, and how many of them were taken.
  std::size_t size() const { return results_.size(); }
  std::size_t taken() const { return taken_; }

 private:
  struct Job {
    std::string svg;
    int w = 0, h = 0;
    std::promise<SDL_Surface*> done;
  };
  std::vector<Job> jobs_;
  std::map<std::string, std::future<SDL_Surface*>> results_;
  std::vector<std::thread> workers_;
  std::size_t taken_ = 0;
};

}  // namespace pesten
