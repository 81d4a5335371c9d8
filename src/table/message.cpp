// SPDX-License-Identifier: GPL-3.0-or-later
// The table's message banner: a new message replaces one still showing.
#include <utility>

#include "core/game.h"
#include "table/gameplay.h"
#include "table/table_timing.h"

namespace pesten {

void message_create(Game& g, Words words) {
  Gameplay& t = *g.gameplay;
  t.message_text = words();
  t.message_words = std::move(words);
  t.message_timeout = kMessageFrames;
  t.message_age = 0;
  t.message_moves = t.moves;
}

void message_create(Game& g, const char* msgid) {
  message_create(g, marked(msgid));
}

}  // namespace pesten
