// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_focus.h"

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "menu/menu.h"
#include "menu/menu_layout.h"
#include "menu/menu_pages.h"

namespace pesten {
namespace {

// The page's targets in the order the arrows walk them: the sound switch in its corner, then
// left to right as landscape shows them, then Quit in the other corner. A panel of figures
// takes no selection, so the focus passes it by.
std::vector<int> page_targets(const Game& g) {
  std::vector<int> codes;
  for (int code : {kSound, kBack, 1, 2, 3, kNext, kQuit})
    if (menu_offers(g, code) && menu_entry(g.menu->menu_id, code).action != MenuAction::figures)
      codes.push_back(code);
  return codes;
}

// -1 towards the first target, +1 towards the last, 0 for neither.
int arrow_step(const InputState& in) {
  int step = 0;
  if (in.key_press(Key::left) || in.key_press(Key::up)) --step;
  if (in.key_press(Key::right) || in.key_press(Key::down)) ++step;
  return step;
}

}  // namespace

int menu_focus(const Game& g) {
  const Menu& m = *g.menu;
  const std::vector<int> codes = page_targets(g);
  if (std::find(codes.begin(), codes.end(), m.focus_code) != codes.end()) return m.focus_code;
  // A new page's first button, as the pointer would most likely go there too.
  for (int code : {1, 2, 3})
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) return code;
  return codes.empty() ? 0 : codes.front();
}

bool menu_target_lit(const Game& g, int code) {
  if (g.key_focus.shown) return menu_focus(g) == code;
  if (code == kSound) return menu_sound_box(g).contains(g.input.pointer_x, g.input.pointer_y);
  if (code == kQuit) return menu_quit_box(g).contains(g.input.pointer_x, g.input.pointer_y);
  return menu_target_hit(metrics(g), code, g.input.pointer_x, g.input.pointer_y);
}

void menu_keys(Game& g) {
  InputState& in = g.input;
  // Every key is kept from the table below, also on a page that takes no selection yet.
  const bool back = in.take_key(Key::escape);
  const bool enter = in.take_key(Key::enter);
  const bool select = in.take_key(Key::space) || enter;
  const int step = arrow_step(in);
  for (Key k : {Key::left, Key::right, Key::up, Key::down}) in.take_key(k);
  if (!menu_settled(g)) return;
  // The main page has no way back: Escape does nothing there.
  if (back) {
    menu_select(g, kBack);
    return;
  }
  // The first key only shows where the focus stands.
  if (!g.key_focus.seen) return;
  if (select) {
    menu_select(g, menu_focus(g));
    return;
  }
  if (step == 0) return;
  const std::vector<int> codes = page_targets(g);
  const auto at = std::find(codes.begin(), codes.end(), menu_focus(g));
  if (at == codes.end()) return;
  const long i =
      std::clamp<long>(at - codes.begin() + step, 0, static_cast<long>(codes.size()) - 1);
  g.menu->focus_code = codes[static_cast<std::size_t>(i)];
}

}  // namespace pesten
