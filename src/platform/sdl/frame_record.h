// One frame's drawing for the screen, kept until the frame ends instead of going to the GPU at
// once: the geometry for SDL_RenderGeometry and the clears, in order, with a running hash over
// all that decides the frame's pixels (the vertices, which carry the calls' parameters and the
// drawing state, the blend mode, and the identity and version of every texture). A frame whose
// hash equals that of the frame on screen need not be drawn at all.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace pesten {

// A number that names one texture's contents: a fresh one for every texture made and for
// every change to an offscreen target's pixels, never reused while the program runs.
std::uint64_t new_texture_version();

class FrameRecord {
 public:
  // Empties the record and starts a new hash.
  void reset();
  // Appends a clear of the whole target.
  void clear(SDL_Color c);
  // Appends triangles: `indices` index `vertices`. `version` names the texture's contents.
  void triangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                 SDL_Texture* texture, std::uint64_t version, SDL_BlendMode mode);
  // Whether the recorded drawing reads `texture`.
  bool uses(const SDL_Texture* texture) const;
  bool empty() const { return batches_.empty(); }
  // The hash of everything recorded since reset(), whatever was replayed in between.
  std::uint64_t hash() const { return hash_; }
  // Sends the drawing to the renderer's current target and empties the record (the hash
  // stays).
  void replay(SDL_Renderer* renderer);

 private:
  struct Batch {
    bool clear = false;
    SDL_Color colour{};
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    int first_vertex = 0, first_index = 0, indices = 0;
  };
  // A new batch that starts at the end of the geometry so far.
  Batch& open_batch();
  void mix(std::uint64_t word);
  void mix_bytes(const void* data, std::size_t size);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::uint64_t hash_ = 0;
};

}  // namespace pesten
