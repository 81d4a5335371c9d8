// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_notice.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "menu/menu.h"
#include "table/table_geometry.h"
#include "table/table_overlays.h"
#include "table/table_timing.h"

namespace pesten {

// Replaces any notice still showing and restarts its countdown in full; with no menu open the text
// is dropped.
void menu_notice(Game& g, const std::string& text) {
  if (!g.menu) return;
  g.menu->notice_text = text;
  g.menu->notice_timeout = kMessageFrames;
}

void step_menu_notice(Menu& m, double speed) {
  // Clamped at 0, so a step larger than what is left, say 0.4 less 1.0, ends at 0.
  if (m.notice_timeout > 0) m.notice_timeout = std::max(0.0, m.notice_timeout - speed);
}

void draw_menu_notice(Game& g, const Menu& m) {
  // As the table's banner: its last frame is not drawn.
  if (m.notice_timeout > 1) draw_banner(g, m.notice_text, message_opacity(m.notice_timeout));
}

}  // namespace pesten
