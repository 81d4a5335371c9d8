// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real game binary headless, as a player's machine would run it, and reads what it
// leaves behind: the state after its last frame and its game.ini.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace pesten::testing {

struct GameRun {
  int status = -1;       // the exit status
  nlohmann::json state;  // --dump-state after the last frame; null when none was written
  std::string err;       // what it wrote on stderr (start only)
};

// The whole of a file, as bytes; "" when it cannot be read.
std::string file_text(const std::string& path);

struct Outcome {
  int status = -1;  // the exit status; -1 when the program did not exit
  std::string err;  // what it wrote on stderr
};
// Runs the program with `args` (words of a shell command line), its stderr kept in `dir`.
Outcome run_program(const std::string& args, const TempDir& dir);

class GameBinary {
 public:
  // The folder that holds game.ini between runs.
  const std::string& data_dir() const { return dir_.path(); }
  // Runs `frames` frames with the replay's lines (FRAME EVENT ARGS) and the extra options.
  GameRun run(long frames, const std::vector<std::string>& replay = {},
              const std::vector<std::string>& options = {});
  // Starts the program as a player would, with a window and no replay, in an environment
  // changed by `env`: NAME=VALUE sets a variable, a bare NAME removes it.
  GameRun start(long frames, const std::vector<std::string>& env);
  std::string ini() const;

 private:
  TempDir dir_;
  int runs_ = 0;
};

}  // namespace pesten::testing
