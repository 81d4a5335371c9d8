// SPDX-License-Identifier: GPL-3.0-or-later
// The table's message banner: a new message replaces one still showing.
#include "core/game.h"
#include "table/gameplay.h"
#include "table/table_timing.h"

namespace pesten {

void message_create(Game& g, const std::string& text) {
  Gameplay& t = *g.gameplay;
  t.message_text = text;
  t.message_timeout = kMessageFrames;
}

}  // namespace pesten
