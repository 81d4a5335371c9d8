// SPDX-License-Identifier: GPL-3.0-or-later
// Destroys drawing targets so that their memory is freed. SDL's OpenGL renderers keep one
// framebuffer object per target size for the renderer's life, with the last target drawn at
// that size still attached, and a texture still attached is never freed by the driver: a
// window dragged through hundreds of sizes would keep a texture of each. The target is
// detached from its framebuffer object first.
#pragma once

#include <SDL.h>

namespace pesten {

class TargetRelease {
 public:
  explicit TargetRelease(SDL_Renderer* renderer = nullptr);
  // Destroys a target texture; the renderer's target is the window afterwards.
  void destroy(SDL_Texture* t) const;
  // Bytes of the targets made through made() and not destroyed yet.
  long long live_bytes() const { return live_bytes_; }
  // Counts a target just made.
  void made(SDL_Texture* t);

 private:
  SDL_Renderer* renderer_ = nullptr;
  using Attach = void (*)(unsigned target, unsigned attachment, unsigned textarget, unsigned tex,
                          int level);
  Attach attach_ = nullptr;  // glFramebufferTexture2D, where the renderer draws through OpenGL
  mutable long long live_bytes_ = 0;
};

}  // namespace pesten
