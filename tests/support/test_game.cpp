// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_game.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace pesten::testing {

TempDir::TempDir() {
  // mkdtemp writes the final name over the X's in place, so it needs a mutable string; on failure
  // the path stays empty and the destructor removes nothing.
  std::string tmpl = (std::filesystem::temp_directory_path() / "pesten-test-XXXXXX").string();
  path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
}

TempDir::~TempDir() {
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

TestGame::TestGame(int w, int h, PlatformKind kind, std::uint64_t seed)
    : runtime(w, h, kind, dir.path()),
      random(seed),
      game(runtime, draw, audio, random, dialog, fireworks) {}

// Calls are cleared first, so afterwards draw holds this frame's alone. begin_frame() comes last,
// or input set before the call would be reset before the game saw it.
void TestGame::frame() {
  draw.calls.clear();
  run_frame(game);
  game.input.begin_frame();
}

void TestGame::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void TestGame::press(double x, double y) {
  game.input.pointer_x = x;
  game.input.pointer_y = y;
  game.input.pressed = game.input.held = true;
}

void TestGame::release(double x, double y) {
  game.input.pointer_x = x;
  game.input.pointer_y = y;
  game.input.released = true;
  game.input.held = false;
}

void TestGame::key(Key k) {
  game.input.key_pressed[static_cast<int>(k)] = true;
  game.input.key_held[static_cast<int>(k)] = true;
}

std::string TestGame::read_ini() const {
  std::ifstream in(dir.file("game.ini"));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void TestGame::write_ini(const std::string& text) const {
  // The temporary stream closes at the end of the statement, so the text is in the file on return.
  std::ofstream(dir.file("game.ini")) << text;
}

}  // namespace pesten::testing
