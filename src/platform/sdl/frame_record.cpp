#include "platform/sdl/frame_record.h"

#include <cstring>

namespace pesten {
namespace {

constexpr std::uint64_t kMul1 = 0x9E3779B97F4A7C15ull, kMul2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kClearTag = 1, kTrianglesTag = 2;

std::uint64_t rotl(std::uint64_t x, int r) {
  return (x << r) | (x >> (64 - r));
}

std::uint64_t colour_word(SDL_Color c) {
  return std::uint64_t(c.r) | std::uint64_t(c.g) << 8 | std::uint64_t(c.b) << 16 |
         std::uint64_t(c.a) << 24;
}

}  // namespace

std::uint64_t new_texture_version() {
  static std::uint64_t last = 0;
  return ++last;
}

void FrameRecord::mix(std::uint64_t word) {
  // Each step is a bijection of the state for a given word, so two records that differ in
  // one word never meet again.
  hash_ = rotl(hash_ ^ (word * kMul1), 31) * kMul2;
}

void FrameRecord::mix_bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (; size >= 8; p += 8, size -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    mix(w);
  }
  if (size > 0) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, size);
    mix(w ^ (std::uint64_t(size) << 56));
  }
}

void FrameRecord::reset() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  hash_ = 0;
}

void FrameRecord::clear(SDL_Color c) {
  mix(kClearTag);
  mix(colour_word(c));
  Batch& b = open_batch();
  b.clear = true;
  b.colour = c;
}

FrameRecord::Batch& FrameRecord::open_batch() {
  Batch& b = batches_.emplace_back();
  b.first_vertex = static_cast<int>(vertices_.size());
  b.first_index = static_cast<int>(indices_.size());
  return b;
}

void FrameRecord::triangles(const std::vector<SDL_Vertex>& vertices,
                            const std::vector<int>& indices, SDL_Texture* texture,
                            std::uint64_t version, SDL_BlendMode mode) {
  if (vertices.empty() || indices.empty()) return;
  mix(kTrianglesTag);
  mix(static_cast<std::uint64_t>(mode));
  mix(texture ? version : 0);
  mix(std::uint64_t(vertices.size()) << 32 | indices.size());
  mix_bytes(vertices.data(), vertices.size() * sizeof(SDL_Vertex));
  mix_bytes(indices.data(), indices.size() * sizeof(int));

  // Runs of the same texture and blend go to the GPU as one call.
  const bool joins = !batches_.empty() && !batches_.back().clear &&
                     batches_.back().texture == texture && batches_.back().mode == mode;
  if (!joins) {
    Batch& b = open_batch();
    b.texture = texture;
    b.mode = mode;
  }
  Batch& b = batches_.back();
  const int base = static_cast<int>(vertices_.size()) - b.first_vertex;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(i + base);
  b.indices += static_cast<int>(indices.size());
}

bool FrameRecord::uses(const SDL_Texture* texture) const {
  for (const Batch& b : batches_)
    if (!b.clear && b.texture == texture) return true;
  return false;
}

void FrameRecord::replay(SDL_Renderer* renderer) {
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& b = batches_[i];
    if (b.clear) {
      SDL_SetRenderDrawColor(renderer, b.colour.r, b.colour.g, b.colour.b, b.colour.a);
      SDL_RenderClear(renderer);
      continue;
    }
    const int end =
        i + 1 < batches_.size() ? batches_[i + 1].first_vertex : static_cast<int>(vertices_.size());
    if (b.texture)
      SDL_SetTextureBlendMode(b.texture, b.mode);
    else
      SDL_SetRenderDrawBlendMode(renderer, b.mode);
    SDL_RenderGeometry(renderer, b.texture, vertices_.data() + b.first_vertex, end - b.first_vertex,
                       indices_.data() + b.first_index, b.indices);
  }
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace pesten
