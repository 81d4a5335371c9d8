// SPDX-License-Identifier: GPL-3.0-or-later
// The rules screen: opened at page 1, a release turns a page, the last one closes it.
#include "help/help.h"

#include "core/game.h"
#include "core/metrics.h"
#include "help/help_pages.h"
#include "help/help_timing.h"
#include "table/gameplay.h"
#include "window/window.h"

namespace pesten {

Help& create_help(Game& g) {
  g.destroy(g.help);
  g.help = std::make_unique<Help>();
  if (g.gameplay)
    g.help->rules = g.gameplay->rules;
  else if (g.window)
    g.help->rules = g.window->house_rules;
  return *g.help;
}

namespace {

void turn_page(Game& g) {
  Help& h = *g.help;
  if (++h.page > help_page_count(h.rules)) g.destroy(g.help);
}

}  // namespace

void help_step(Game& g) {
  Help& h = *g.help;
  h.time += game_speed(g);
  if (h.time < help_timing::kHelpFadeIn || !g.input.released) return;
  turn_page(g);
}

void help_keys(Game& g) {
  Help& h = *g.help;
  // Taken, so that the table's Escape does not open the in-game menu with the same press.
  if (g.input.take_key(Key::escape)) {
    g.destroy(g.help);
    return;
  }
  if (h.time < help_timing::kHelpFadeIn) return;
  if (g.input.take_key(Key::right)) {
    turn_page(g);
  } else if (g.input.take_key(Key::left) && h.page > 1) {
    --h.page;
  }
}

void help_key_backspace(Game& g) {
  // Over a menu the rules screen closes only by reading it through.
  if (g.menu) return;
  g.destroy(g.help);
}

}  // namespace pesten
