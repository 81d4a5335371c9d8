// The name dialog's answer: the new name is normalised and saved.
#include "core/game.h"
#include "core/translate.h"
#include "menu/menu.h"
#include "window/settings.h"
#include "window/window.h"

namespace pesten {

void menu_dialog_result(Game& g, const DialogResult& result) {
  if (!g.menu || g.menu->dialog_name == kNoDialog) return;
  if (result.handle != g.menu->dialog_name) return;  // not our dialog: it stays open
  // The default name offered in the language in use and taken as it was stays the default,
  // which reads in whichever language comes next.
  const bool unchanged = g.window && result.text != g.window->player_name &&
                         result.text == shown_name(g.window->player_name);
  if (result.confirmed && !result.text.empty() && g.window && !unchanged) {
    g.window->player_name = result.text;
    filter_name(g);
    // A name the file did not take would be gone at the next start: the page shows the old one.
    if (!save_setting(g, Setting::name)) load_setting(g, Setting::name);
  }
  g.menu->dialog_name = kNoDialog;
}

}  // namespace pesten
