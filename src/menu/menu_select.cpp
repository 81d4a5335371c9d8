// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's begin_step: a release over a target, looked up in the page's entries.
#include "core/game.h"
#include "core/translate.h"
#include "help/help.h"
#include "match/start_match.h"
#include "match/stats.h"
#include "menu/menu_focus.h"
#include "menu/menu_layout.h"
#include "menu/menu_pages.h"
#include "menu/menu_toggles.h"
#include "shell/ads.h"
#include "table/save_report.h"
#include "table/savegame.h"
#include "window/app_bar.h"
#include "window/window.h"

namespace pesten {
namespace {

constexpr const char* kNamePrompt = N_("#What is your name?#");

// The match is over: the table, its controller and the savegame go; the menu stays as the
// main menu, whose page is already open.
void end_match(Game& g) {
  // The quit's counts and the savegame's removal in one commit: after a kill the match is
  // either still saved and uncounted, or counted and gone, never resumed to count again.
  const OneCommit commit(g);
  count_quit_match(g);
  g.destroy_match_objects();
  g.particles.clear();  // the board's fireworks would go on over the main menu
  delete_gameplay(g);
  become_main_menu(*g.menu);
}

// A background or card back chosen: the window fades it in and saves it; back to settings.
void choose_design(Menu& m, std::optional<int>& target, int& random, int design) {
  target = design;
  random = 0;
  m.menu_goto_id = kSettingsPage;
}

// Carries out an entry; true when the menu closes.
bool carry_out(Game& g, const MenuEntry& e) {
  Menu& m = *g.menu;
  Window& w = *g.window;
  switch (e.action) {
    case MenuAction::ignored:
      return false;
    case MenuAction::go_to:
      m.menu_goto_id = e.arg;
      return false;
    case MenuAction::quick:
      start_match(g, MatchKind::quick);
      return true;
    case MenuAction::elimination:
      start_match(g, MatchKind::elimination);
      return true;
    case MenuAction::custom:
      start_match(g, MatchKind::custom, w.game_players, w.game_rounds);
      return true;
    case MenuAction::more_rounds:
      // The window wraps both counts in its step, before anything shows them.
      ++w.game_rounds;
      return false;
    case MenuAction::more_players:
      ++w.game_players;
      return false;
    case MenuAction::background:
      choose_design(m, w.background_switch, w.background_random, e.arg);
      return false;
    case MenuAction::card_back:
      choose_design(m, w.current_deck_switch, w.deck_random, e.arg);
      return false;
    case MenuAction::random_background:
      w.background_random = 1;
      random_background(g);
      m.menu_goto_id = kSettingsPage;
      return false;
    case MenuAction::random_card_back:
      w.deck_random = 1;
      random_deck(g);
      m.menu_goto_id = kSettingsPage;
      return false;
    case MenuAction::name:
      m.dialog_name = g.dialog.open(tr(kNamePrompt), shown_name(w.player_name));
      return false;
    case MenuAction::toggle:
      menu_toggle_next(g, e.arg);
      return false;
    case MenuAction::help:
      if (!g.help) create_help(g);
      return false;
    case MenuAction::settings_back:
      m.menu_goto_id = m.in_game ? kInGamePage : kMainPage;
      return false;
    case MenuAction::end_match:
      end_match(g);
      return false;
    case MenuAction::close:
      return true;
    case MenuAction::figures:
      return false;
    case MenuAction::reset_stats:
      // The figures the file keeps after a reset it did not take, not the zeros.
      if (!reset_stats(g)) load_stats(g);
      m.menu_goto_id = stats_page();
      return false;
    case MenuAction::sound:
      audio_toggle_mute(g);
      return false;
    case MenuAction::quit:
      g.runtime.quit();
      return false;
  }
  return false;
}

}  // namespace

bool menu_settled(const Game& g) {
  const Menu& m = *g.menu;
  if (m.dialog_name != kNoDialog || overlay_holds(g, Screen::menu)) return false;
  return m.menu_goto_id == m.menu_id && m.menu_fade_in_perc >= 100;
}

bool menu_select(Game& g, int code) {
  const MenuEntry entry = menu_entry(g.menu->menu_id, code);
  // The statistics are for reading; a press on them is no selection.
  if (entry.action == MenuAction::ignored || entry.action == MenuAction::figures) return false;
  if (entry.action == MenuAction::toggle) g.menu->about_code = code;
  const bool closes = carry_out(g, entry);
  g.audio.play(SoundId::interface_click);
  if (closes) {
    ads_remove(g);
    ads_inter(g);
    g.destroy(g.menu);
  }
  return true;
}

void menu_begin_step(Game& g) {
  if (!menu_settled(g) || !g.input.released) return;
  if (const int code = menu_selection(g); code != 0) menu_select(g, code);
}

}  // namespace pesten
