// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's fields, as the state dump shows them.
#pragma once

#include <tuple>

#include "core/fields.h"
#include "menu/menu.h"

namespace pesten {

inline constexpr std::tuple kMenuFields{
    field("menu_id", &Menu::menu_id),
    field("menu_goto_id", &Menu::menu_goto_id),
    field("menu_fade_in_perc", &Menu::menu_fade_in_perc),
    field("menu_fade_out_perc", &Menu::menu_fade_out_perc),
    field("time", &Menu::time),
    field("in_game", &Menu::in_game),
    handle_field("dialog_name", &Menu::dialog_name, kNoDialog),
    field("zub1_scale", &Menu::zub1_scale),
    field("zub2_scale", &Menu::zub2_scale),
    field("cards", &Menu::cards),
    field("focus_code", &Menu::focus_code),
    // Drawn only: no press and no step waits for the notice.
    left_out("notice_text", &Menu::notice_text),
    left_out("notice_timeout", &Menu::notice_timeout),
    left_out("about_code", &Menu::about_code),
};
static_assert(lists_every_member(kMenuFields), "every member of Menu is listed once");

}  // namespace pesten
