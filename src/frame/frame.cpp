// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/frame.h"

#include "core/game.h"
#include "core/metrics.h"
#include "frame/screens.h"
#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "menu/menu.h"
#include "menu/menu_focus.h"
#include "shell/ads.h"
#include "shell/layers.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/savegame.h"
#include "window/window.h"

namespace pesten {

void init(Game& g, const Startup& startup) {
  ads_init(g);
  lend_screen_actions(g);
  create_window(g);
  if (resumable_savegame(g) && resume_savegame(g)) return;
  if (startup.match) {
    start_match(g, *startup.match, startup.players, startup.rounds);
    g.gamecontrol->replay_deal = startup.deal;
    return;
  }
  create_menu(g);
}

void run_frame(Game& g, bool draw) {
  if (auto answer = g.dialog.take_result(); answer && g.menu) menu_dialog_result(g, *answer);
  // The platform's layers lie above every object: they see the input first and keep from
  // the objects what lands on them.
  layers_input(g);

  if (g.window) window_begin_step(g);
  if (g.menu) menu_begin_step(g);
  if (g.gamecontrol) gamecontrol_begin_step(g);

  g.key_focus.follow(g.input);
  if (g.window) window_keys(g);
  if (g.input.key_press(Key::backspace)) {
    // A press that closes the rules screen does nothing else.
    const bool help_was_open = g.help != nullptr;
    if (g.help) help_key_backspace(g);
    if (!help_was_open && g.gameplay) table_backspace(g);
  }
  // The pointer's and touch's way to the in-game menu.
  if (g.gameplay && !g.help && !g.menu && menu_square_clicked(g)) table_backspace(g);
  // The keyboard goes to the topmost screen, which keeps its keys from those below.
  if (g.help)
    help_keys(g);
  else if (g.menu)
    menu_keys(g);
  else if (g.gameplay && g.input.take_key(Key::escape))
    table_backspace(g);  // Escape at the table is Backspace
  else if (g.gameplay)
    gameplay_key_focus(g);
  if (g.gameplay) gameplay_key_table(g);

  if (g.window) window_step(g);
  if (g.menu) menu_step(g);
  if (g.gameplay) gameplay_step(g);
  if (g.score_board) score_board_step(g);
  if (g.help) help_step(g);

  if (draw) draw_frame(g);
  g.audio.end_frame();
  g.free_destroyed();
  ++g.frame;
}

void draw_frame(Game& g) {
  if (g.window) window_draw(g);
  // The in-game menu leaves the table in sight under its veil; the main menu hides it, and so
  // does the rules screen opened from the menu, as it always has.
  if (g.gameplay && (!g.menu || (g.menu->in_game && !g.help))) gameplay_draw(g);
  if (g.score_board) score_board_draw(g);
  if (g.menu) menu_draw(g);
  if (g.help) help_draw(g);
  g.particles.update_and_draw(g.draw, game_speed(g));
  // Above every object; only the modal name dialog lies higher.
  layers_draw(g);
  g.dialog.draw(g.draw, get_width(g), get_height(g));
}

}  // namespace pesten
