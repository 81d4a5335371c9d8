// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/frame_rest.h"

#include <algorithm>

#include "core/game.h"
#include "core/rest.h"
#include "match/gamecontrol.h"
#include "table/gameplay.h"
#include "table/table_rest.h"
#include "window/card_art.h"
#include "window/window.h"

namespace pesten {
namespace {

bool any_sound_playing(const Game& g) {
  for (int s = 0; s < static_cast<int>(SoundId::count); ++s)
    if (g.audio.is_playing(static_cast<SoundId>(s))) return true;
  return false;
}

// Held keys and buttons are read every frame (a long press grows, a key repeats).
bool input_held(const InputState& in) {
  return in.held || std::any_of(in.key_held.begin(), in.key_held.end(), [](bool k) { return k; });
}

// The window's own changes: a cross-fade, card art still being drawn, a size to catch up on.
bool window_still(const Game& g) {
  const Window& w = *g.window;
  const Runtime& r = g.runtime;
  return !w.background_switch && !w.current_deck_switch && card_art_settled(g) &&
         r.view_width() == r.width() && r.view_height() == r.height();
}

bool layers_still(const Game& g) {
  const PlatformLayers& l = g.layers;
  return !l.press_watched && !l.settings.open && !l.app_bar.shown() &&
         g.runtime.kind() != PlatformKind::android;
}

}  // namespace

long frames_until_change(const Game& g) {
  // The menus' cards fall, the score board counts and the rules screen keeps time: only a
  // table can stand still.
  if (!g.gameplay || g.menu || g.help || g.score_board || !g.window) return 0;
  if (g.gamecontrol && g.gamecontrol->start) return 0;
  if (g.dialog.is_open() || !g.particles.idle() || input_held(g.input) || any_sound_playing(g))
    return 0;
  if (!window_still(g) || !layers_still(g)) return 0;
  return table_frames_until_change(g);
}

void skip_quiet_frames(Game& g, long frames) {
  g.frame += std::max(0L, frames);
}

}  // namespace pesten
