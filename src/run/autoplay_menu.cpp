// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated person at the menu: it walks the pages to the match it was asked to play.
#include <algorithm>

#include "core/game.h"
#include "core/metrics.h"
#include "menu/menu.h"
#include "menu/menu_layout.h"
#include "menu/menu_pages.h"
#include "run/autoplay.h"
#include "values/match_limits.h"
#include "window/window.h"

namespace pesten {
namespace {

// The target that brings the menu one page closer to the wanted match.
int next_target(const Window& w, const Menu& m, const AutoplayState& s) {
  switch (m.menu_id) {
    case kMainPage:
      return 1;
    case kPlayPage:
      return s.match == MatchKind::quick ? 1 : s.match == MatchKind::elimination ? 2 : 3;
    case kCustomPage:
      // Counts the menu cannot show are taken as the nearest it can, so the walk ends.
      if (w.game_rounds != std::clamp(s.rounds, kCustomRoundsMin, kCustomRoundsMax)) return 1;
      if (w.game_players != std::clamp(s.players, kCustomPlayersMin, kCustomPlayersMax)) return 2;
      return 3;
    default:
      // Settings pages lead back to the start; the in-game menu's back arrow resumes play.
      return kBack;
  }
}

}  // namespace

bool autoplay_menu(const Game& g, AutoplayState& s, InputState& in) {
  const Menu& m = *g.menu;
  // A release counts only on a settled page; one made earlier would be dropped.
  if (m.dialog_name != kNoDialog) return false;
  if (m.menu_goto_id != m.menu_id || m.menu_fade_in_perc < 100) return false;
  const MenuPoint c = menu_target_centre(metrics(g), next_target(*g.window, m, s));
  s.x = in.pointer_x = c.x;
  s.y = in.pointer_y = c.y;
  in.pressed = in.held = true;
  s.release_next = true;
  return true;
}

}  // namespace pesten
