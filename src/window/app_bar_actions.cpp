// SPDX-License-Identifier: GPL-3.0-or-later
// What the app bar's sound button does, also the settings page's switch and the desktop's M
// key.
#include "core/game.h"
#include "window/app_bar.h"
#include "window/settings.h"
#include "window/window.h"

namespace pesten {

void audio_toggle_mute(Game& g) {
  Window& w = *g.window;
  w.audio_muted = w.audio_muted ? 0 : 1;
  g.audio.set_master_volume(w.audio_muted ? 0 : 1);
  save_setting(g, Setting::sound);
  win8_init_app_bar(g);  // the sound button shows the new state
}

}  // namespace pesten
