#include <cstdio>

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
    std::fprintf(stderr, "pesten: %s\n%s", parsed.error.c_str(), pesten::usage().c_str());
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
  return pesten::run_app(parsed.options, argc, argv);
#endif
}
