// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as the savegame: start-up resumes it or sets it aside for the menu. A resumed deal
// plays 40 frames, once its shuffle sound is over, with every table invariant holding, and every
// save the game writes, the resumed deal's included, reads back as what was written.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/ini_store.h"
#include "fuzz/fuzz_check.h"
#include "run/invariants.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/savegame.h"
#include "table/savegame_format.h"
#include "table/step_gates.h"

using pesten::fuzz::require;

namespace {

// The store's savegame reads back as the game's deal; `when` says which save it was.
void require_reads_back(const pesten::IniStore& ini, const pesten::Game& g,
                        const std::string& when) {
  const std::optional<pesten::SavedDeal> read = pesten::read_savegame(ini);
  require(read.has_value(), when + ": the save does not read back");
  require(*read == pesten::savegame_of(g), when + ": the save reads back as another deal");
}

}  // namespace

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
  // The deal as resumed, written as the game would write it; a deal still being dealt is
  // not saved.
  const std::optional<pesten::SavedDeal> resumed =
      g.gameplay->game_start ? std::nullopt : pesten::savegame_of(g);
  if (resumed) {
    pesten::IniStore written("");
    written.set_memory_only(true);
    pesten::write_savegame(written, *resumed);
    require_reads_back(written, g, "the resumed deal");
  }
  // The resume's shuffle sound would hold the table for most of the frames played.
  while (pesten::shuffle_sound_playing(g)) g.audio.end_frame();
  int frame = 0;
  g.after_save = [&frame](const pesten::Game& saved) {
    require_reads_back(saved.ini, saved, "a save in frame " + std::to_string(frame));
  };
  for (; frame < 40; ++frame) {
    t.frame();
    std::vector<std::string> broken;
    if (g.gameplay) pesten::check_invariants(g, broken);
    require(broken.empty(),
            "frame " + std::to_string(frame) + ": " + (broken.empty() ? "" : broken.front()));
  }
  return 0;
}
