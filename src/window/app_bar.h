// The store platform's app bar, settings charm and search charm; sound mute.
#pragma once

namespace pesten {

class Game;

void win8_init_search(Game& g);
void win8_init_app_bar(Game& g);
void win8_init_settings(Game& g);
void audio_toggle_mute(Game& g);
void open_manual(Game& g);
void return_home(Game& g);

}  // namespace pesten
