// SPDX-License-Identifier: GPL-3.0-or-later
// A table set up by hand for drawing tests: the window with its atlas, and a deal whose
// cards the test places.
#pragma once

#include <vector>

#include "cards/card.h"
#include "core/metrics.h"
#include "support/card_calls.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "window/window.h"

namespace pesten::testing {

struct TableScene {
  explicit TableScene(int w = 800, int h = 480, PlatformKind kind = PlatformKind::desktop);
  TestGame t;
  Game& g;
  Metrics m;

  Gameplay& table() { return *g.gameplay; }
  // A fresh deck, every card in the deck, `players` seats, seat 1 on turn.
  void deal(int players);
  // Moves the deck's first `n` cards that are still in the deck to `position`.
  void give(int position, int n);
  // Draws the table once and returns the cards copied from the atlas.
  std::vector<DrawnCard> draw();
  // The recorded calls of the last draw.
  const RecordingDraw& calls() const { return t.draw; }
};

}  // namespace pesten::testing
