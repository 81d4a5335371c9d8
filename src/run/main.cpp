// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/translate.h"
#include "run/options.h"
#include "run/sdl/app_loop.h"
#include "run/sdl/catalogues.h"
#include "run/simulate.h"
#ifdef __EMSCRIPTEN__
#include "run/web/web_loop.h"
#endif

int main(int argc, char** argv) {
  pesten::use_environment_language();
  const pesten::ParseResult parsed = pesten::parse_options(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s %s\n", parsed.error.c_str(),
                 pesten::tr("(pesten --help lists the options)"));
    return 2;
  }
  if (parsed.options.help) {
    std::printf("%s\n%s%s", pesten::tr("Pesten, the Dutch shedding card game."),
                pesten::usage().c_str(), pesten::option_help().c_str());
    return 0;
  }
  if (parsed.options.version) {
    std::printf("pesten %s\n", PESTEN_VERSION);
    return 0;
  }
  if (parsed.options.simulate) return pesten::run_simulation(parsed.options);
#ifdef __EMSCRIPTEN__
  return pesten::run_web_app(parsed.options);
#else
#ifdef __GLIBC__
  // The driver's texture storage comes from malloc, megabytes a texture: served from mmap,
  // it goes back to the system when freed, instead of staying in a heap that glibc keeps at
  // its largest after a window's drag through many sizes.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  return pesten::run_app(parsed.options, argc, argv);
#endif
}
