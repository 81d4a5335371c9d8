// Any text as the savegame: start-up resumes it or sets it aside for the menu. A resumed deal
// plays 40 frames with every table invariant holding.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "run/invariants.h"
#include "support/test_game.h"

using pesten::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  pesten::testing::TestGame t;
  std::ofstream(t.dir.file("game.ini"), std::ios::binary) << "[savegame]\n" << bytes;
  pesten::init(t.game);
  pesten::Game& g = t.game;
  if (!g.gameplay) {
    require(g.menu != nullptr, "a refused savegame opens the menu");
    g.ini.open();
    require(!g.ini.section_exists("savegame"), "a refused savegame is set aside");
    return 0;
  }
  for (int frame = 0; frame < 40; ++frame) {
    t.frame();
    std::vector<std::string> broken;
    if (g.gameplay) pesten::check_invariants(g, broken);
    require(broken.empty(),
            "frame " + std::to_string(frame) + ": " + (broken.empty() ? "" : broken.front()));
  }
  return 0;
}
