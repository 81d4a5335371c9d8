// The store's app bar, settings charm and search charm, as the game sets them up.
#include "window/app_bar.h"

#include "core/game.h"
#include "core/layers.h"
#include "core/translate.h"
#include "window/window.h"

namespace pesten {

void win8_init_search(Game& g) {
  if (g.runtime.kind() != PlatformKind::store) return;
  g.layers.search_charm = false;
}

void win8_init_app_bar(Game& g) {
  if (g.runtime.kind() != PlatformKind::store) return;
  Window& w = *g.window;
  AppBar& bar = g.layers.app_bar;
  // Rebuilt from scratch, so every button shows the state of this moment.
  for (std::optional<int>& slot : w.ab_element) {
    bar.remove(slot);
    // Slot 2 is filled again only under the condition further down; without the reset it would
    // keep the id of a button already removed.
    slot.reset();
  }
  bar.set_enabled(true);
  // The label names the present state, the hint what a click does. audio_toggle_mute flips
  // audio_muted before it calls this function again, so the rebuild swaps one button for the
  // other.
  if (w.audio_muted)
    w.ab_element[0] = bar.add({0, "mute", N_("Sound disabled"), "global",
                               N_("Click to enable all sounds"), audio_toggle_mute});
  else
    w.ab_element[0] = bar.add({0, "volume", N_("Sound enabled"), "global",
                               N_("Click to disable all sounds"), audio_toggle_mute});
  const ScreenActions& screens = g.layers.screens;
  w.ab_element[1] =
      bar.add({0, "help", N_("Help"), "global", N_("Show the game manual"), screens.help});
  if (g.gameplay && !g.score_board)
    w.ab_element[2] =
        bar.add({0, "home", N_("Home"), "selection", N_("Return to the main menu"), screens.home});
}

void win8_init_settings(Game& g) {
  if (g.runtime.kind() != PlatformKind::store) return;
  // Appended without clearing, unlike the app bar's slots: a second call with the list still
  // filled would enter both twice.
  g.layers.settings.entries.push_back({N_("Change background"), g.layers.screens.background});
  g.layers.settings.entries.push_back({N_("Customize cards"), g.layers.screens.deck});
}

}  // namespace pesten
