// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window.h"

#include "core/game.h"
#include "core/metrics.h"
#include "match/stats.h"
#include "values/match_limits.h"
#include "values/player_name.h"
#include "window/app_bar.h"
#include "window/settings.h"
#include "window/window_timing.h"

namespace pesten {
namespace {

// Advances one cross-fade; true in the frame in which it commits.
bool advance_fade(Game& g, std::optional<int>& target, double& perc, int& shown) {
  if (!target) return false;
  perc += render::kFadeStep * game_speed(g);
  if (perc < 100) return false;
  shown = *target;
  target.reset();
  perc = 0;
  return true;
}

// Picks a design other than the one shown, unless a change to another one is under way.
void pick_other(Game& g, std::optional<int>& target, int shown) {
  while (!target || *target == shown) target = g.random.below(5);
}

}  // namespace

Window& create_window(Game& g) {
  g.destroy(g.window);
  g.window = std::make_unique<Window>();
  g.random.reseed();
  if (g.runtime.kind() == PlatformKind::phone) g.runtime.set_frame_rate(30);
  // The fields' defaults are the struct's initial values.
  load_settings(g);
  load_stats(g);
  g.audio.set_master_volume(g.window->audio_muted ? 0 : 1);
  // After the settings: the app bar's sound button shows the sound as saved.
  if (g.runtime.kind() == PlatformKind::store) {
    win8_init_search(g);
    win8_init_app_bar(g);
    win8_init_settings(g);
  }
  resize_window(g);
  return *g.window;
}

void window_step(Game& g) {
  Window& w = *g.window;
  if (w.game_players > kCustomPlayersMax) w.game_players = kCustomPlayersMin;
  if (w.game_rounds > kCustomRoundsMax) w.game_rounds = kCustomRoundsMin;
  if (advance_fade(g, w.background_switch, w.background_switch_perc, w.background))
    save_setting(g, Setting::background);
  if (advance_fade(g, w.current_deck_switch, w.current_deck_switch_perc, w.current_deck))
    save_setting(g, Setting::deck);
}

void random_background(Game& g) {
  Window& w = *g.window;
  if (w.background_random) pick_other(g, w.background_switch, w.background);
}

void random_deck(Game& g) {
  Window& w = *g.window;
  if (w.deck_random) pick_other(g, w.current_deck_switch, w.current_deck);
}

void filter_name(Game& g) {
  g.window->player_name = filter_name(g.window->player_name);
}

}  // namespace pesten
