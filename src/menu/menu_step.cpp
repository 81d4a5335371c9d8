// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's step: its clock, the falling cards, the title words and the page flips.
#include "core/game.h"
#include "core/metrics.h"
#include "menu/menu.h"
#include "menu/menu_cards.h"
#include "menu/menu_notice.h"
#include "menu/menu_timing.h"

namespace pesten {
namespace {

using namespace menu_timing;

// One word grows in (grow, shrink) and settles back in [shrink, end).
void advance_word(double& scale, double time, double grow, double shrink, double end,
                  double speed) {
  if (time > grow && time < shrink) scale += kZubStep * speed;
  if (time >= shrink && time < end) scale -= kZubStep * speed;
}

}  // namespace

void menu_step(Game& g) {
  Menu& m = *g.menu;
  if (m.dialog_name != kNoDialog || overlay_holds(g, Screen::menu)) return;
  const double speed = game_speed(g);
  m.time += speed;
  step_menu_notice(m, speed);
  move_menu_cards(g, m.cards);
  if (m.time < kTitleStart) return;
  advance_word(m.zub1_scale, m.time, kZub1Grow, kZub1Shrink, kZub1End, speed);
  advance_word(m.zub2_scale, m.time, kZub2Grow, kZub2Shrink, kZub2End, speed);
  if (m.time < kPageOpenStart) return;
  if (m.menu_fade_in_perc < 100) m.menu_fade_in_perc += kFlipStep * speed;
  if (m.menu_goto_id != m.menu_id) {
    if (m.menu_fade_out_perc < 100) {
      m.menu_fade_out_perc += kFlipStep * speed;
    } else {
      m.menu_fade_in_perc = m.menu_fade_out_perc = 0;
      m.menu_id = m.menu_goto_id;
      m.about_code = 0;
      m.focus_code = 1;  // a new page's keys start on its first button
    }
  }
}

}  // namespace pesten
