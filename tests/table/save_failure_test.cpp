// SPDX-License-Identifier: GPL-3.0-or-later
// The player hears once that saving fails, and once that it works again.
#include <gtest/gtest.h>

#include <filesystem>

#include "match/gamecontrol.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/savegame.h"
#include "window/window.h"

namespace pesten {
namespace {

// Saves one deal five times, with a directory in the way of the store's temporary file during the
// second and third, and reads message_text after each of the last four.
TEST(SaveFailure, IsShownOnceAndItsEndToo) {
  testing::TestGame tg;
  Game& g = tg.game;
  create_window(g);
  create_gamecontrol(g);
  Gameplay& t = create_gameplay(g);
  t.cards = build_deck();
  t.cards.back().card_position = kStack;
  t.game_start = 0;
  save_gameplay(g);
  const std::string saved = tg.read_ini();
  const std::string blocker = g.ini.path() + ".tmp";
  // A directory cannot be opened for writing as a file, and the system's reason for that ends the
  // message expected below.
  std::filesystem::create_directory(blocker);

  t.message_text = "";
  save_gameplay(g);
  EXPECT_EQ(t.message_text, "Cannot save the game: Is a directory");
  // Another text stands in, so that a second failure message would show by overwriting it.
  t.message_text = "Skip a turn...";
  save_gameplay(g);
  EXPECT_EQ(t.message_text, "Skip a turn...");  // once is enough
  EXPECT_EQ(tg.read_ini(), saved);

  std::filesystem::remove(blocker);
  save_gameplay(g);
  EXPECT_EQ(t.message_text, "Game saved");
  t.message_text = "";
  save_gameplay(g);
  EXPECT_EQ(t.message_text, "");
}

}  // namespace
}  // namespace pesten
