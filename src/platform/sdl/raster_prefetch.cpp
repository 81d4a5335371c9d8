// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/raster_prefetch.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/sdl/sdl_sprites.h"

namespace pesten {
namespace {

// Enough to finish the first frame's pictures while the window opens, few enough to leave
// the cores that open it alone.
constexpr unsigned kMaxWorkers = 4;

}  // namespace

// Builds every job and its future on the calling thread before a worker starts, so the workers
// share job and result lists that no longer change.
RasterPrefetch::RasterPrefetch(const std::string& sprite_dir, const std::vector<SpriteUse>& uses) {
  std::map<std::pair<int, int>, SpriteSource> sources;
  jobs_.reserve(uses.size());
  for (const SpriteUse& use : uses) {
    const int frame = wrap_frame(use.sprite, use.frame);
    // A sprite frame used at several scales is read once, and a failed read is remembered too.
    auto [at, fresh] = sources.try_emplace({static_cast<int>(use.sprite), frame});
    if (fresh) at->second = read_sprite_source(sprite_dir, use.sprite, frame);
    const SpriteSource& src = at->second;
    // Written as a negation so that a NaN scale is skipped as well.
    if (!src.ok || !(use.scale > 0)) continue;
    const auto [w, h] = raster_size(src, use.scale);
    const std::string key = raster_key(use.sprite, frame, w, h);
    if (results_.count(key)) continue;
    Job& job = jobs_.emplace_back();
    job.svg = src.svg;
    job.w = w, job.h = h;
    results_[key] = job.done.get_future();
  }
  if (jobs_.empty()) return;
  // In the order the first frame asks for them.
  auto next = std::make_shared<std::atomic<std::size_t>>(0);
  // hardware_concurrency may return 0 when the count is unknown; that becomes one worker.
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
  for (unsigned i = 0; i < n && i < jobs_.size(); ++i)
    workers_.emplace_back([this, next] {
      // The atomic increment hands each index to one worker alone.
      for (std::size_t j; (j = (*next)++) < jobs_.size();)
        jobs_[j].done.set_value(rasterize_svg(jobs_[j].svg, jobs_[j].w, jobs_[j].h));
    });
}

RasterPrefetch::~RasterPrefetch() {
  // Joining first means the remaining jobs are all finished, so the get calls below do not block.
  for (std::thread& t : workers_) t.join();
  for (auto& [key, result] : results_)
    if (result.valid())
      if (SDL_Surface* s = result.get()) SDL_FreeSurface(s);
}

// get() leaves the future invalid, so a second take of the same key returns nullptr.
SDL_Surface* RasterPrefetch::take(const std::string& key) {
  auto it = results_.find(key);
  if (it == results_.end() || !it->second.valid()) return nullptr;
  ++taken_;
  return it->second.get();
}

}  // namespace pesten
