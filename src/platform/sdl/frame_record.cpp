// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/frame_record.h"

#include <cstring>

namespace pesten {
namespace {

// Collects a frame's clears and triangle lists as batches over shared vertex and index arrays, and
// plays them back whole or clipped to a rectangle. Each recorded call is hashed into a key of its
// own, which end_call folds into the frame's hash and stores beside the call's bounds. Batches
// hold offsets, not pointers, since the arrays grow as calls arrive. Dropping the drawing leaves
// the calls and the hash in place, so a frame played in pieces still compares as one.
constexpr std::uint64_t kMul1 = 0x9E3779B97F4A7C15ull, kMul2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kClearTag = 1, kTrianglesTag = 2;

// r must lie in 1 to 63: at 0 the right shift would be by 64, which is undefined.
std::uint64_t rotl(std::uint64_t x, int r) {
  return (x << r) | (x >> (64 - r));
}

std::uint64_t colour_word(SDL_Color c) {
  return std::uint64_t(c.r) | std::uint64_t(c.g) << 8 | std::uint64_t(c.b) << 16 |
         std::uint64_t(c.a) << 24;
}

void mix(std::uint64_t& hash, std::uint64_t word) {
  // Each step is a bijection of the state for a given word, so two records that differ in
  // one word never meet again.
  hash = rotl(hash ^ (word * kMul1), 31) * kMul2;
}

// The data goes in as 8-byte words, copied with memcpy so that it needs no alignment. Three
// vertices of 20 bytes make seven words and a tail of 4 bytes.
void mix_bytes(std::uint64_t& hash, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (; size >= 8; p += 8, size -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    mix(hash, w);
  }
  if (size > 0) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, size);
    // With the tail's length in the top byte, a short tail and the same one followed by zero bytes
    // give different words.
    mix(hash, w ^ (std::uint64_t(size) << 56));
  }
}

// Edges are half-open: rectangles at x 0 and x 10, both 10 wide, only touch and do not overlap.
bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

std::uint64_t new_texture_version() {
  // Counting starts at 1, which leaves 0 for triangles to hash when there is no texture.
  static std::uint64_t last = 0;
  return ++last;
}

void set_scale_mode(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode scale) {
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == scale) return;
  // The renderer may set a texture's sampling at once while older drawing waits in its queue.
  SDL_RenderFlush(renderer);
  SDL_SetTextureScaleMode(texture, scale);
}

void FrameRecord::reset() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  calls_.clear();
  hash_ = 0;
}

// Needs an open batch, since the bounds go to the last one.
void FrameRecord::end_call(std::uint64_t key, const SDL_Rect& bounds) {
  mix(hash_, key);
  calls_.push_back({bounds, key});
  Batch& b = batches_.back();
  if (b.bounds.w == 0)
    b.bounds = bounds;
  else
    SDL_UnionRect(&b.bounds, &bounds, &b.bounds);
}

void FrameRecord::clear(SDL_Color c) {
  std::uint64_t key = 0;
  mix(key, kClearTag);
  mix(key, colour_word(c));
  Batch& b = open_batch();
  b.clear = true;
  b.colour = c;
  end_call(key, kWholeTarget);
}

// Must run before the caller appends its geometry and its call, as the offsets are the arrays'
// present sizes. The reference holds only until another batch is added.
FrameRecord::Batch& FrameRecord::open_batch() {
  Batch& b = batches_.emplace_back();
  b.first_vertex = static_cast<int>(vertices_.size());
  b.first_index = static_cast<int>(indices_.size());
  b.first_call = calls_.size();
  return b;
}

void FrameRecord::triangles(const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices, SDL_Texture* texture,
                            std::uint64_t version, SDL_BlendMode mode, SDL_ScaleMode scale,
                            bool covers) {
  if (vertices.empty() || indices.empty()) return;
  std::uint64_t key = 0;
  mix(key, kTrianglesTag);
  mix(key, static_cast<std::uint64_t>(mode));
  mix(key, static_cast<std::uint64_t>(scale));
  mix(key, texture ? version : 0);
  // Both counts share one word, 4 vertices and 6 indices giving 4 << 32 | 6, so the key also fixes
  // where the vertex bytes end and the index bytes begin.
  mix(key, std::uint64_t(vertices.size()) << 32 | indices.size());
  mix_bytes(key, vertices.data(), vertices.size() * sizeof(SDL_Vertex));
  mix_bytes(key, indices.data(), indices.size() * sizeof(int));

  // Runs of the same texture and blend go to the GPU as one call; a cover starts its own, as
  // what lies before it is skipped.
  const bool joins = !covers && !batches_.empty() && !batches_.back().clear &&
                     batches_.back().texture == texture && batches_.back().mode == mode &&
                     batches_.back().scale == scale;
  if (!joins) {
    Batch& b = open_batch();
    b.texture = texture;
    b.mode = mode;
    b.scale = scale;
    b.covers = covers;
  }
  Batch& b = batches_.back();
  // Taken before the insert: indices count from the batch's first vertex, where draw_batch points
  // SDL. If the batch already holds 4 vertices, a quad's 0 1 2 0 2 3 is stored as 4 5 6 4 6 7.
  const int base = static_cast<int>(vertices_.size()) - b.first_vertex;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(i + base);
  b.indices += static_cast<int>(indices.size());
  end_call(key, vertex_bounds(vertices.data(), static_cast<int>(vertices.size())));
}

bool FrameRecord::uses(const SDL_Texture* texture) const {
  for (const Batch& b : batches_)
    if (!b.clear && b.texture == texture) return true;
  return false;
}

void FrameRecord::draw_batch(SDL_Renderer* renderer, std::size_t i) const {
  const Batch& b = batches_[i];
  // A batch keeps no vertex count: its vertices end where the next batch's begin. A clear adds
  // none, so the rule holds across it too.
  const int end =
      i + 1 < batches_.size() ? batches_[i + 1].first_vertex : static_cast<int>(vertices_.size());
  if (b.texture) {
    SDL_SetTextureBlendMode(b.texture, b.mode);
    set_scale_mode(renderer, b.texture, b.scale);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, b.mode);
  }
  SDL_RenderGeometry(renderer, b.texture, vertices_.data() + b.first_vertex, end - b.first_vertex,
                     indices_.data() + b.first_index, b.indices);
}

// Gives 0 for an empty record as well, so a caller must check before indexing with it.
std::size_t FrameRecord::first_seen() const {
  for (std::size_t i = batches_.size(); i > 0; --i)
    if (batches_[i - 1].covers) return i - 1;
  return 0;
}

void FrameRecord::draw_all(SDL_Renderer* renderer) const {
  for (std::size_t i = first_seen(); i < batches_.size(); ++i) {
    const Batch& b = batches_[i];
    if (b.clear) {
      SDL_SetRenderDrawColor(renderer, b.colour.r, b.colour.g, b.colour.b, b.colour.a);
      SDL_RenderClear(renderer);
    } else {
      draw_batch(renderer, i);
    }
  }
}

void FrameRecord::replay(SDL_Renderer* renderer) {
  draw_all(renderer);
  drop_drawing();
}

void FrameRecord::replay_within(SDL_Renderer* renderer, const SDL_Rect& clip) const {
  SDL_RenderSetClipRect(renderer, &clip);
  for (std::size_t i = first_seen(); i < batches_.size(); ++i) {
    const Batch& b = batches_[i];
    if (b.clear) {
      // A clear ignores the clip rectangle; an unblended fill of it writes the same pixels.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, b.colour.r, b.colour.g, b.colour.b, b.colour.a);
      SDL_RenderFillRect(renderer, &clip);
    } else if (overlap(b.bounds, clip)) {
      draw_batch(renderer, i);
    }
  }
  // The clip would otherwise stay on the renderer and cut whatever is drawn next.
  SDL_RenderSetClipRect(renderer, nullptr);
}

long long FrameRecord::drawn_area(const SDL_Rect& within) const {
  // With no batches the sum starts past the last call and comes to 0. Pixels under several calls
  // count once for each: a clear and a 100 x 50 call inside an 800 x 600 screen give 480000 +
  // 5000.
  const std::size_t from = batches_.empty() ? calls_.size() : batches_[first_seen()].first_call;
  long long total = 0;
  for (std::size_t i = from; i < calls_.size(); ++i) {
    SDL_Rect r;
    if (SDL_IntersectRect(&calls_[i].bounds, &within, &r))
      total += static_cast<long long>(r.w) * r.h;
  }
  return total;
}

void FrameRecord::drop_drawing() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace pesten
