// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: a public interface, so names are kept stable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/types.h"
#include "match/start_match.h"
#include "values/match_limits.h"

namespace pesten {

struct Options {
  bool help = false;
  bool version = false;
  std::string data_dir;  // empty: the platform's preference folder
  int width = 960, height = 540;
  bool size_given = false;  // --size: the window opens at it, whatever the last run left
  PlatformKind platform = PlatformKind::desktop;
  bool headless = false;
  std::optional<long> frames;  // run this many frames, then exit 0
  std::optional<std::uint64_t> seed;
  std::string replay;                   // scripted input file
  std::string screenshot;               // PNG of the last frame
  std::string dump_state;               // JSON of the objects after the last frame
  std::optional<MatchKind> match;       // start that match at once
  int players = kCustomPlayersDefault;  // custom match seats
  int rounds = kCustomRoundsDefault;    // custom match deals
  std::optional<std::uint64_t> deal;    // the quick match's deal by its number
  bool autoplay = false;                // seat 1 played by a simulated person
  std::optional<long> simulate;         // play this many matches headless, print statistics
  std::string atlas;                    // PNG of the card atlas after the first frame
  std::string perf;                     // JSON of frame timings after the last frame
  // --simulate only: the computer seats' level, the level that plays seat 1 instead of the
  // autoplayer's own choice, and house rules put into the settings before the first match.
  std::optional<int> ai_level;
  std::optional<int> seat1_level;
  std::vector<std::pair<std::string, std::string>> rules;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

ParseResult parse_options(int argc, const char* const* argv);
std::string usage();
// What every option does, for --help.
std::string option_help();
// Every option as the man page's roff paragraphs (.TP), from the same table.
std::string option_manual();

}  // namespace pesten
