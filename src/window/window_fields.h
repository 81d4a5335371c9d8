// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fields, as the state dump shows them.
#pragma once

#include <tuple>

#include "core/fields.h"
#include "window/window.h"

namespace pesten {

inline constexpr std::tuple kWindowFields{
    field("background", &Window::background),
    field("background_switch", &Window::background_switch),
    field("background_switch_perc", &Window::background_switch_perc),
    field("background_random", &Window::background_random),
    field("deck_random", &Window::deck_random),
    field("current_deck", &Window::current_deck),
    field("current_deck_switch", &Window::current_deck_switch),
    field("current_deck_switch_perc", &Window::current_deck_switch_perc),
    field("game_rounds", &Window::game_rounds),
    field("game_players", &Window::game_players),
    field("audio_muted", &Window::audio_muted),
    field("player_name", &Window::player_name),
    field("house_rules", &Window::house_rules),
    field("stats", &Window::stats),
    field("ai_level", &Window::ai_level),
    field("hints", &Window::hints),
    field("four_colours", &Window::four_colours),
    field("speed", &Window::speed),
    // Shown by every text rather than held: a dump reads the same in every language.
    left_out("language", &Window::language),
    // Shown on the faces rather than held, as the language is.
    left_out("english_letters", &Window::english_letters),
    field("ab_element", &Window::ab_element),
    handle_field("sprite_deck", &Window::sprite_deck, kNoImage),
    handle_field("sprite_cards", &Window::sprite_cards, kNoImage),
    // How far the images are drawn: the drawing's progress, which the images' ids above show.
    left_out("card_art", &Window::card_art),
    // The platform's, not the game's: it changes nothing a frame draws.
    left_out("place_x", &Window::place_x),
    left_out("place_y", &Window::place_y),
    left_out("place_w", &Window::place_w),
    left_out("place_h", &Window::place_h),
    left_out("place_state", &Window::place_state),
};
static_assert(lists_every_member(kWindowFields), "every member of Window is listed once");

}  // namespace pesten
