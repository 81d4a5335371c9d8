// Still to be built.
#include <cstdio>

#include "app/simulate.h"

namespace pesten {

int run_simulation(const Options&) {
  std::fprintf(stderr, "pesten: --simulate is not built yet\n");
  return 1;
}

}  // namespace pesten
