// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as game.ini: the store reads them without harm, and the settings that a new
// window reads from them are all in their ranges.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "core/pace.h"
#include "fuzz/fuzz_check.h"
#include "support/test_game.h"
#include "table/levels/level.h"
#include "values/house_rules.h"
#include "window/window.h"

using pesten::fuzz::require;

namespace {

bool within(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

void check_store(const std::string& path) {
  pesten::IniStore ini(path);
  ini.open();
  // Whatever was read, a key written now reads back as written, and survives a close.
  const std::string text = "Ann \"=\n[x]\\";
  ini.write_string("settings", "name", text);
  ini.write_real("fuzz", "n", 3);
  require(ini.read_string("settings", "name", "") == text, "a written text reads back");
  require(ini.close(), "the store writes its file");
  pesten::IniStore again(path);
  again.open();
  require(again.read_string("settings", "name", "") == text, "a saved text reads back");
  require(again.read_real("fuzz", "n", 0) == 3, "a saved number reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  pesten::testing::TestGame t;
  std::ofstream(t.dir.file("game.ini"), std::ios::binary) << bytes;
  pesten::create_window(t.game);
  const pesten::Window& w = *t.game.window;
  require(within(w.background, 0, 4), "background");
  require(!w.background_switch || within(*w.background_switch, 0, 4), "background switch");
  require(within(w.current_deck, 0, 4), "card back");
  require(within(w.background_random, 0, 1) && within(w.deck_random, 0, 1), "random designs");
  require(within(w.ai_level, 0, pesten::kLevelCount - 1), "computer level");
  require(within(w.hints, 0, 1) && within(w.four_colours, 0, 1), "options");
  require(within(w.speed, 0, pesten::kMostPace), "pace");
  require(within(w.audio_muted, 0, 1), "sound");
  require(pesten::utf8_decode(w.player_name).size() <= 14, "name length");
  for (const pesten::RuleKey& k : pesten::rule_keys())
    require(within(w.house_rules.*k.field, 0, k.most), std::string("rule ") + k.key);
  check_store(t.dir.file("game.ini"));
  return 0;
}
