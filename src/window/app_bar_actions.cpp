// What the app bar's buttons do: sound on and off (also the settings page's switch and the
// desktop's M key), the rules screen, back to the main menu.
#include "core/game.h"
#include "core/layers.h"
#include "help/help.h"
#include "menu/menu.h"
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

void open_manual(Game& g) {
  // Turning the bar off and on closes it, so it does not cover the rules screen.
  g.layers.app_bar.set_enabled(false);
  g.layers.app_bar.set_enabled(true);
  if (!g.help) create_help(g);
}

void return_home(Game& g) {
  g.destroy_all_but_window();
  // The score board's fireworks do not follow the player to the menu.
  g.particles.clear();
  // The savegame stays: the deal under way resumes at the next start.
  create_menu(g);
}

}  // namespace pesten
