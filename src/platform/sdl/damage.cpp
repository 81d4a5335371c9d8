// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/damage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace pesten {
namespace {

// More rectangles cost a pass over the frame's drawing each; fewer redraw more pixels.
constexpr std::size_t kMaxRects = 4;
// Past this share of the screen, one pass over all of it is cheaper than the clipped ones.
constexpr double kWholeShare = 0.6;
// How far ahead a call is looked for in the other frame before it counts as new.
constexpr std::size_t kLookAhead = 32;

long long area(const SDL_Rect& r) {
  return static_cast<long long>(r.w) * r.h;
}

SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Overlapping or touching: one rectangle covers both for no more pixels than the two.
bool meet(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

class Region {
 public:
  Region(int w, int h) : screen_{0, 0, w, h} {}
  void add(const SDL_Rect& r) {
    SDL_Rect c;
    if (!SDL_IntersectRect(&r, &screen_, &c)) return;
    // Whatever the new one meets joins it, until it meets nothing left.
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t i = 0; i < rects_.size(); ++i) {
        if (!meet(rects_[i], c)) continue;
        c = united(rects_[i], c);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
        grew = true;
        break;
      }
    }
    rects_.push_back(c);
  }
  std::vector<SDL_Rect> finish() {
    while (rects_.size() > kMaxRects) merge_cheapest_pair();
    long long total = 0;
    for (const SDL_Rect& r : rects_) total += area(r);
    if (total > kWholeShare * static_cast<double>(area(screen_))) return {screen_};
    return rects_;
  }

 private:
  void merge_cheapest_pair() {
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < rects_.size(); ++i)
      for (std::size_t j = i + 1; j < rects_.size(); ++j) {
        const long long extra =
            area(united(rects_[i], rects_[j])) - area(rects_[i]) - area(rects_[j]);
        if (best < 0 || extra < best) best = extra, bi = i, bj = j;
      }
    const SDL_Rect merged = united(rects_[bi], rects_[bj]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bi));
    // The merged one may now meet others.
    add(merged);
  }

  SDL_Rect screen_;
  std::vector<SDL_Rect> rects_;
};

constexpr std::size_t kNotFound = std::string::npos;

// Where `key` comes next in calls[from, from + kLookAhead), or kNotFound.
std::size_t find_ahead(const std::vector<DrawnCall>& calls, std::size_t from, std::uint64_t key) {
  const std::size_t end = std::min(calls.size(), from + kLookAhead);
  for (std::size_t i = from; i < end; ++i)
    if (calls[i].key == key) return i;
  return kNotFound;
}

}  // namespace

SDL_Rect vertex_bounds(const SDL_Vertex* vertices, int count) {
  if (count <= 0) return {0, 0, 0, 0};
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
  }
  // Far outside any screen, or not a number: the call may touch anything.
  constexpr float kFar = 1 << 23;
  if (!(x0 > -kFar && y0 > -kFar && x1 < kFar && y1 < kFar)) return kWholeTarget;
  const int left = static_cast<int>(std::floor(x0)) - 1;
  const int top = static_cast<int>(std::floor(y0)) - 1;
  const int right = static_cast<int>(std::ceil(x1)) + 1;
  const int bottom = static_cast<int>(std::ceil(y1)) + 1;
  return {left, top, right - left, bottom - top};
}

std::vector<SDL_Rect> changed_region(const std::vector<DrawnCall>& before,
                                     const std::vector<DrawnCall>& now, int w, int h) {
  // The calls both frames share, matched in their order: outside the rectangles of the
  // others, every pixel is drawn by the same calls in the same order in both frames.
  Region region(w, h);
  std::size_t i = 0, j = 0;
  while (i < before.size() && j < now.size()) {
    if (before[i].key == now[j].key) {
      ++i, ++j;
      continue;
    }
    const std::size_t in_before = find_ahead(before, i + 1, now[j].key);
    const std::size_t in_now = find_ahead(now, j + 1, before[i].key);
    if (in_before != kNotFound && (in_now == kNotFound || in_before - i <= in_now - j)) {
      for (; i < in_before; ++i) region.add(before[i].bounds);  // vanished
    } else if (in_now != kNotFound) {
      for (; j < in_now; ++j) region.add(now[j].bounds);  // appeared
    } else {
      region.add(before[i++].bounds);  // changed
      region.add(now[j++].bounds);
    }
  }
  for (; i < before.size(); ++i) region.add(before[i].bounds);
  for (; j < now.size(); ++j) region.add(now[j].bounds);
  return region.finish();
}

}  // namespace pesten
