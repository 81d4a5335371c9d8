// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the menu and the ways it is opened.
#include "core/game.h"
#include "menu/menu.h"
#include "menu/menu_cards.h"
#include "menu/menu_pages.h"
#include "menu/menu_timing.h"
#include "shell/ads.h"

namespace pesten {
namespace {

// Shows a page at once, without a flip. A flip that was under way is dropped with it, so
// the new page is not left half closed.
void show_page(Menu& m, int page) {
  m.menu_id = m.menu_goto_id = page;
  m.menu_fade_out_perc = 0;
  m.about_code = 0;
}

// Opens a settings page from the charm: a menu over the match, or the open menu turned.
void open_settings_page(Game& g, int page) {
  if (g.menu) {
    show_page(*g.menu, page);
    return;
  }
  Menu& m = create_menu(g);
  m.in_game = 1;
  m.menu_id = m.menu_goto_id = page;
}

}  // namespace

Menu& create_menu(Game& g) {
  g.destroy(g.menu);
  g.random.reseed();
  // The fields' defaults are the struct's initial values: page 0, closed, no dialog.
  g.menu = std::make_unique<Menu>();
  g.menu->cards = build_menu_cards(g);
  ads_create(g);
  return *g.menu;
}

void become_main_menu(Menu& m) {
  // A page that was not settled opens afresh with the title; a settled one stays open.
  if (m.menu_goto_id != m.menu_id || m.menu_fade_in_perc < 100) m.menu_fade_in_perc = 0;
  show_page(m, 0);
  m.in_game = 0;
  m.time = 0;
  m.zub1_scale = m.zub2_scale = 0;
}

Menu& open_main_menu(Game& g) {
  if (!g.menu) return create_menu(g);
  become_main_menu(*g.menu);
  return *g.menu;
}

Menu& open_in_game_menu(Game& g) {
  Menu& m = create_menu(g);
  m.in_game = 1;
  m.menu_id = m.menu_goto_id = kInGamePage;
  // Past the title's delay, so the page opens at once.
  m.time = menu_timing::kInGameStart;
  return m;
}

void menu_background(Game& g) {
  open_settings_page(g, 4);
}

void menu_deck(Game& g) {
  open_settings_page(g, 6);
}

}  // namespace pesten
