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
  const std::string text = words();
  std::fprintf(stderr, "pesten: %s (%s)\n", text.c_str(), g.ini.path().c_str());
  if (g.menu)
    menu_notice(g, text);
  else if (g.gameplay)
    message_create(g, words);
  return saved;
}

OneCommit::OneCommit(Game& g) : g_(g) {
  g_.ini.begin_batch();
}

OneCommit::~OneCommit() {
  g_.ini.end_batch();
  close_and_report(g_);
}

}  // namespace pesten
