// SPDX-License-Identifier: GPL-3.0-or-later
// The store platform's app bar, settings charm and search charm; sound mute. The buttons and
// entries that open another object's screen do what the frame lent (g.layers.screens).
#pragma once

namespace pesten {

class Game;

void win8_init_search(Game& g);
void win8_init_app_bar(Game& g);
void win8_init_settings(Game& g);
void audio_toggle_mute(Game& g);

}  // namespace pesten
