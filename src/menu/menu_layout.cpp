// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_layout.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/translate.h"
#include "core/types.h"
#include "menu/menu.h"
#include "menu/menu_pages.h"
#include "menu/menu_timing.h"

namespace pesten {

using namespace menu_timing;

// Drawing and hit testing both take their positions from here, so a target moved here moves for
// both.
MenuPoint menu_target_centre(const Metrics& m, int code) {
  const double cx = m.W / 2.0, cy = 0.6 * m.H;
  if (code >= 1 && code <= 3) {
    // Button 2 is the middle one: with a scaled gap of 100 the offsets are -100, 0 and 100.
    const double offset = (code - 2) * kButtonGap * m.S;
    return m.portrait ? MenuPoint{cx, cy + offset} : MenuPoint{cx + offset, cy};
  }
  // In portrait the arrows flank the middle button, as close as the buttons stand.
  const double arrow = (m.portrait ? kButtonGap : kArrowGap) * m.S;
  // Any code other than 1 to 3 and kBack lands on the next arrow's place, so the corner switches
  // must be tested by their own boxes.
  return {code == kBack ? cx - arrow : cx + arrow, cy};
}

// Tells only where the point is, not whether the page offers the target.
bool menu_target_hit(const Metrics& m, int code, double x, double y) {
  const MenuPoint c = menu_target_centre(m, code);
  const double half = kHalfSquare * m.S;
  return Rect{c.x - half, c.y - half, c.x + half, c.y + half}.contains(x, y);
}

namespace {

// The longer of the switch's two texts.
std::string longer_sound_words(const Draw& d) {
  // Compared after translation, since the longer word may differ between languages.
  const std::string on = tr(kSoundOn), off = tr(kSoundOff);
  return d.string_width(on) > d.string_width(off) ? on : off;
}

}  // namespace

// Measures in the font already set, so the caller must have chosen FontId::info. The corner
// drawing relies on menu_sound_box having done that.
double menu_sound_scale(const Draw& d, const Metrics& m) {
  return fit_scale(d, longer_sound_words(d), legible_scale(d, kSoundTextScale * m.S, m.px),
                   kSoundMaxWidth * m.S);
}

Rect menu_sound_box(const Game& g) {
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  d.set_font(FontId::info);
  // Both words' box: it keeps its size when the switch flips.
  const double scale = menu_sound_scale(d, m);
  const std::string words = longer_sound_words(d);
  const double finger = finger_side(m);
  // At least a finger's side each way. With a scaled pad of 10, a text of 80 by 20 and a finger of
  // 44, the box is 100 by 44.
  const double w = std::max(finger, d.string_width(words) * scale + 2 * kSoundPad * m.S);
  const double h = std::max(finger, d.string_height(words) * scale + kSoundPad * m.S);
  const double x = kSoundInset * m.S, y = kSoundInset * m.S;
  return {x, y, x + w, y + h};
}

Rect menu_quit_box(const Game& g) {
  const Metrics m = metrics(g);
  Draw& d = g.draw;
  d.set_font(FontId::info);
  const double scale = legible_scale(d, kSoundTextScale * m.S, m.px);
  const std::string words = tr(kQuitWord);
  const double finger = finger_side(m);
  const double w = std::max(finger, d.string_width(words) * scale + 2 * kSoundPad * m.S);
  const double h = std::max(finger, d.string_height(words) * scale + kSoundPad * m.S);
  // This is the right edge: the box grows leftwards from it, so a longer word stays inside the
  // corner.
  const double x = m.W - kSoundInset * m.S, y = kSoundInset * m.S;
  return {x - w, y, x, y + h};
}

Rect menu_about_band(const Game& g) {
  const Metrics m = metrics(g);
  // Button 3 is the lowest in portrait and level with the others in landscape, so the band clears
  // the whole row or column.
  const MenuPoint last = menu_target_centre(m, 3);
  const double top = last.y + (kHalfSquare + kAboutGap) * m.S;
  double bottom = m.H - kAboutGap * m.S;
  if (const auto& banner = g.layers.ads.banner) bottom = std::min(bottom, banner->y - 1);
  const double inset = kSoundInset * m.S;
  // Never upside down: a top of 500 over a banner at 480 gives an empty band at 500, and
  // draw_menu_about then lifts its box into the gap.
  return {inset, top, m.W - inset, std::max(top, bottom)};
}

// The null test comes first because the page's entry is read through g.menu.
bool menu_offers(const Game& g, int code) {
  if (!g.menu) return false;
  if (code == kQuit && g.runtime.kind() != PlatformKind::desktop) return false;
  return menu_entry(g.menu->menu_id, code).action != MenuAction::ignored;
}

// Buttons and arrows are tried before the corners and win any overlap. Their codes come back even
// if the page ignores them; 0 means the pointer is on no target.
int menu_selection(const Game& g) {
  const Metrics m = metrics(g);
  const double x = g.input.pointer_x, y = g.input.pointer_y;
  for (int code : {1, 2, 3, kBack, kNext})
    if (menu_target_hit(m, code, x, y)) return code;
  if (menu_offers(g, kSound) && menu_sound_box(g).contains(x, y)) return kSound;
  if (menu_offers(g, kQuit) && menu_quit_box(g).contains(x, y)) return kQuit;
  return 0;
}

}  // namespace pesten
