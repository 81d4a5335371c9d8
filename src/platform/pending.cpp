// Handlers still to be built; each moves to its own file when it is.
#include "app/game.h"
#include "app/window.h"
#include "platform/ads.h"
#include "platform/app_bar.h"
#include "table/gameplay.h"

namespace pesten {

void window_begin_step(Game&) {}
void window_keys(Game&) {}
void gameplay_key_table(Game&) {}
void win8_init_search(Game&) {}
void win8_init_app_bar(Game&) {}
void win8_init_settings(Game&) {}
void audio_toggle_mute(Game&) {}
void open_manual(Game&) {}
void return_home(Game&) {}
void ads_init(Game&) {}
void ads_create(Game&) {}
void ads_remove(Game&) {}
void ads_inter(Game&) {}

}  // namespace pesten
