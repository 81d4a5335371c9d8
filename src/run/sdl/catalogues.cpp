// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/sdl/catalogues.h"

#include <SDL.h>

#include <string>

#include "core/language.h"
#include "core/translate.h"
#include "platform/asset_paths.h"

namespace pesten {

void use_environment_language() {
#ifdef __EMSCRIPTEN__
  set_catalogue_dirs({"/locale"});
#else
  // SDL_GetBasePath may return null, and "./" then stands in; the path is copied into dir before
  // SDL_free releases the buffer that SDL allocated.
  char* base = SDL_GetBasePath();
  const std::string dir = base ? base : "./";
  SDL_free(base);
  set_catalogue_dirs(catalogue_dir_candidates(dir));
#endif
  use_language(language_from_environment());
}

}  // namespace pesten
