// The rules screen: opened at page 1, a release turns a page, the last one closes it.
#include "help/help.h"

#include "core/game.h"
#include "core/metrics.h"
#include "help/help_pages.h"
#include "help/help_timing.h"

namespace pesten {

Help& create_help(Game& g) {
  g.destroy(g.help);
  g.help = std::make_unique<Help>();
  return *g.help;
}

void help_step(Game& g) {
  Help& h = *g.help;
  h.time += game_speed(g);
  if (h.time < help_timing::kHelpFadeIn || !g.input.released) return;
  if (++h.page > kHelpPages) g.destroy(g.help);
}

void help_key_backspace(Game& g) {
  // Over a menu the rules screen closes only by reading it through.
  if (g.menu) return;
  g.destroy(g.help);
}

}  // namespace pesten
