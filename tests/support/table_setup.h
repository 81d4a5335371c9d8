// SPDX-License-Identifier: GPL-3.0-or-later
// A card table set up by hand for the table's tests: cards written in short notation, a
// deal already in play, and helpers that run frames until the table is ready for a move.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_game.h"
#include "table/gameplay.h"

namespace pesten::testing {

// "7H" seven of hearts, "10S", "QD", "AC", "JS"; "*B", "*R", "*U" the black, red, blue joker.
Card card(const std::string& name, int position);
std::string name_of(const Card& c);
// A test name made of a case's description: letters and digits, the rest as underscores.
std::string test_name(const std::string& what);
// Cards at one position, from short names.
std::vector<Card> cards_at(int position, std::initializer_list<const char*> names);

struct TableTest : ::testing::Test {
  explicit TableTest(int w = 800, int h = 480, PlatformKind kind = PlatformKind::desktop)
      : tg(w, h, kind) {}
  TestGame tg;
  Game& g() { return tg.game; }
  Gameplay& table() { return *tg.game.gameplay; }

  void SetUp() override;
  // A deal in play with exactly these cards (in list order), no sound, shuffle or flight.
  Gameplay& place(const std::vector<std::vector<Card>>& piles, int players, int current);
  // Names of a position's cards in list order.
  std::vector<std::string> names(int position);
  // Runs frames until the table would take seat 1's press in the next one; false if it never
  // does within `limit` frames.
  bool settle(int limit = 2000);
  // A press at (x, y), run as one frame, then a frame with the release.
  void tap(double x, double y);
};

}  // namespace pesten::testing
