// SPDX-License-Identifier: GPL-3.0-or-later
// One frame's drawing for the screen, kept until the frame ends instead of going to the GPU at
// once: the geometry for SDL_RenderGeometry and the clears, in order, with a running hash over
// all that decides the frame's pixels (the vertices, which carry the calls' parameters and the
// drawing state, the blend mode, and the identity and version of every texture). A frame whose
// hash equals that of the frame on screen need not be drawn at all. Each call also keeps its
// own key and screen rectangle, so that a frame can be redrawn only where it changed.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/sdl/damage.h"

namespace pesten {

// A number that names one texture's contents: a fresh one for every texture made and for
// every change to an offscreen target's pixels, never reused while the program runs.
std::uint64_t new_texture_version();

// Sets how `texture` is sampled, after the drawing queued with the way it had.
void set_scale_mode(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode scale);

class FrameRecord {
 public:
  // Empties the record and starts a new hash.
  void reset();
  // Appends a clear of the whole target.
  void clear(SDL_Color c);
  // Appends triangles: `indices` index `vertices`. `version` names the texture's contents.
  // `scale` is how the texture is sampled; `covers`: they overwrite every pixel of the
  // target, so nothing before them is drawn.
  void triangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                 SDL_Texture* texture, std::uint64_t version, SDL_BlendMode mode,
                 SDL_ScaleMode scale = SDL_ScaleModeLinear, bool covers = false);
  // Whether the recorded drawing reads `texture`.
  bool uses(const SDL_Texture* texture) const;
  bool empty() const { return batches_.empty(); }
  // Every call since reset(), replayed or not, in order.
  const std::vector<DrawnCall>& calls() const { return calls_; }
  std::vector<DrawnCall> take_calls() { return std::move(calls_); }
  // The hash of everything recorded since reset(), whatever was replayed in between.
  std::uint64_t hash() const { return hash_; }
  // Sends the drawing to the renderer's current target and empties the record (the hash
  // stays).
  void replay(SDL_Renderer* renderer);
  // Sends the drawing to the renderer's current target and keeps the record.
  void draw_all(SDL_Renderer* renderer) const;
  // Sends the drawing that reaches `clip` to the renderer's current target, clipped to it,
  // and keeps the record.
  void replay_within(SDL_Renderer* renderer, const SDL_Rect& clip) const;
  // About how many pixels drawing the record within `within` shades: the calls' bounds
  // clipped to it, from the last batch that covers the target on.
  long long drawn_area(const SDL_Rect& within) const;
  // Empties the record without drawing it (the hash and the calls stay).
  void drop_drawing();

 private:
  struct Batch {
    bool clear = false;
    bool covers = false;  // overwrites the whole target
    SDL_Color colour{};
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    int first_vertex = 0, first_index = 0, indices = 0;
    std::size_t first_call = 0;
    SDL_Rect bounds{};  // of all its calls
  };
  // A new batch that starts at the end of the geometry so far.
  Batch& open_batch();
  void draw_batch(SDL_Renderer* renderer, std::size_t i) const;
  // The first batch whose pixels can show: the last that covers the target, else the first.
  std::size_t first_seen() const;
  // The end of a call whose words went into `key`.
  void end_call(std::uint64_t key, const SDL_Rect& bounds);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<DrawnCall> calls_;
  std::uint64_t hash_ = 0;
};

}  // namespace pesten
