// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/save_report.h"

#include <cstdio>
#include <string>

#include "core/game.h"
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
  const std::string text =
      failing ? "Cannot save the game: " + g.ini.write_error() : std::string("Game saved");
  std::fprintf(stderr, "%s (%s)\n", text.c_str(), g.ini.path().c_str());
  show_on_top(g, text);
  return saved;
}

void show_on_top(Game& g, const std::string& text) {
  if (g.menu)
    menu_notice(g, text);
  else if (g.gameplay)
    message_create(g, text);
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
