// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/save_report.h"

#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/translate.h"
#include "menu/menu.h"
#include "table/gameplay.h"

namespace pesten {

bool close_and_report(Game& g) {
  const bool was_failing = !g.ini.write_error().empty();
  const bool saved = g.ini.close();
  const bool failing = !g.ini.write_error().empty();
  // Only a change is news at the table: a player warned once need not be warned at every card.
  // A press in the menus whose choice is not kept is told so every time.
  if (failing == was_failing && !(failing && !saved && g.menu)) return saved;
  const Words words = failing ? Words([reason = g.ini.write_error()] {
    // TRANSLATORS: {1} is the system's reason, as "No space left on device".
    return fill(tr("Cannot save the game: {1}"), {reason});
  })
                              : marked(N_("Game saved"));
  std::fprintf(stderr, "%s (%s)\n", words().c_str(), g.ini.path().c_str());
  show_on_top(g, words);
  return saved;
}

void show_on_top(Game& g, const Words& words) {
  if (g.menu)
    menu_notice(g, words());
  else if (g.gameplay)
    message_create(g, words);
}

void keep_nothing(Game& g) {
  // What game.ini holds is still played with; only the writes go.
  g.ini.open();
  g.ini.set_memory_only(true);
}

OneCommit::OneCommit(Game& g) : g_(g) {
  g_.ini.begin_batch();
}

OneCommit::~OneCommit() {
  g_.ini.end_batch();
  close_and_report(g_);
}

}  // namespace pesten
