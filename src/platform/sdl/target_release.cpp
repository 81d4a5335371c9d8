// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/target_release.h"

#include <cstring>

namespace pesten {
namespace {

// Keeps a byte count of drawing targets and detaches each from its framebuffer object before
// destroying it, where the OpenGL function was found. Elsewhere attach_ stays null and the texture
// is simply destroyed. The count balances only if each texture passed to destroy() went through
// made() once.
constexpr unsigned kFramebuffer = 0x8D40;       // GL_FRAMEBUFFER
constexpr unsigned kColourAttachment = 0x8CE0;  // GL_COLOR_ATTACHMENT0
constexpr unsigned kTexture2d = 0x0DE1;         // GL_TEXTURE_2D

long long bytes_of(SDL_Texture* t) {
  int w = 0, h = 0;
  if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
  // Four bytes a pixel; starting with a long long keeps the product from overflowing int.
  return 4LL * w * h;
}

}  // namespace

TargetRelease::TargetRelease(SDL_Renderer* renderer) : renderer_(renderer) {
#ifndef __EMSCRIPTEN__
  SDL_RendererInfo info{};
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
      (std::strcmp(info.name, "opengl") == 0 || std::strcmp(info.name, "opengles2") == 0))
    attach_ = reinterpret_cast<Attach>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
#endif
}

void TargetRelease::made(SDL_Texture* t) {
  live_bytes_ += bytes_of(t);
}

void TargetRelease::destroy(SDL_Texture* t) const {
  if (!t) return;
  // The size must be queried while the texture still exists.
  live_bytes_ -= bytes_of(t);
  // Binding it binds its size's framebuffer object, which then lets go of it.
  if (attach_ && SDL_SetRenderTarget(renderer_, t) == 0) {
    // Texture 0 detaches whatever is attached.
    attach_(kFramebuffer, kColourAttachment, kTexture2d, 0, 0);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  SDL_DestroyTexture(t);
}

}  // namespace pesten
