// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_binary.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/build_paths.h"

namespace pesten::testing {
namespace {

// Single quotes keep the shell from expanding anything inside. A quote in the text closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

GameRun GameBinary::run(long frames, const std::vector<std::string>& replay,
                        const std::vector<std::string>& options) {
  const std::string tag = std::to_string(++runs_);
  const std::string replay_file = dir_.file("replay" + tag + ".txt");
  const std::string state_file = dir_.file("state" + tag + ".json");
  {
    std::ofstream out(replay_file);
    for (const std::string& line : replay) out << line << "\n";
  }
  // As in start(): the child's exit-time leak scan runs over the graphics driver's threads, and
  // can crash there under load; the game's own code is leak-checked in the test programs.
  std::string command =
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
      quoted(testing::game_binary_path()) + " --headless --seed 1 --data-dir " +
      quoted(dir_.path()) + " --frames " + std::to_string(frames) + " --replay " +
      quoted(replay_file) + " --dump-state " + quoted(state_file);
  for (const std::string& o : options) command += " " + quoted(o);
  GameRun r;
  const int raw = std::system(command.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(state_file);
  if (in) r.state = nlohmann::json::parse(in, nullptr, false);
  return r;
}

GameRun GameBinary::start(long frames, const std::vector<std::string>& env) {
  const std::string err_file = dir_.file("stderr" + std::to_string(++runs_) + ".txt");
  // The child's exit-time leak report would be the graphics driver's, not the game's.
  // env takes its removals before its settings.
  std::string removed, set = " ASAN_OPTIONS=detect_leaks=0";
  for (const std::string& e : env)
    (e.find('=') == std::string::npos ? removed += " -u " : set += " ") += quoted(e);
  std::string command = "env" + removed + set + " " + quoted(testing::game_binary_path()) +
                        " --seed 1 --data-dir " + quoted(dir_.path()) + " --frames " +
                        std::to_string(frames) + " 2> " + quoted(err_file);
  GameRun r;
  const int raw = std::system(command.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = file_text(err_file);
  return r;
}

std::string GameBinary::ini() const {
  return file_text(dir_.file("game.ini"));
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

Outcome run_program(const std::string& args, const TempDir& dir) {
  const std::string err_file = dir.file("stderr.txt");
  // As the other runs here: LeakSanitizer's exit scan can crash on the GL driver's threads,
  // which turns a passing run into exit 1.
  const std::string cmd =
      "ASAN_OPTIONS=detect_leaks=0 " + testing::game_binary_path() + " " + args + " 2>" + err_file;
  const int raw = std::system(cmd.c_str());
  Outcome r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = file_text(err_file);
  return r;
}

}  // namespace pesten::testing
