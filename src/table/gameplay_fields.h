// SPDX-License-Identifier: GPL-3.0-or-later
// The table's fields, as the state dump shows them.
#pragma once

#include <tuple>

#include "core/fields.h"
#include "table/gameplay.h"

namespace pesten {

inline constexpr std::tuple kGameplayFields{
    field("cards", &Gameplay::cards),
    field("game_start", &Gameplay::game_start),
    base_field<Gameplay>("player_count", &TableTurn::player_count),
    field("game_cards", &Gameplay::game_cards),
    field("player_name", &Gameplay::player_name),
    base_field<Gameplay>("current_player", &TableTurn::current_player),
    base_field<Gameplay>("game_direction", &TableTurn::game_direction),
    field("turn_time", &Gameplay::turn_time),
    base_field<Gameplay>("grab_cards", &TableTurn::grab_cards),
    field("grabbing_cards", &Gameplay::grabbing_cards),
    field("move_card_id", &Gameplay::move_card_id),
    field("move_card_op", &Gameplay::move_card_op),
    field("move_card_perc", &Gameplay::move_card_perc),
    // A flight's start in its hand, for the drawing alone.
    left_out("move_card_index", &Gameplay::move_card_index),
    left_out("move_card_held", &Gameplay::move_card_held),
    left_out("move_card_lift", &Gameplay::move_card_lift),
    left_out("deck_wait", &Gameplay::deck_wait),
    field("shuffle_cards", &Gameplay::shuffle_cards),
    field("shuffle_perc", &Gameplay::shuffle_perc),
    base_field<Gameplay>("force_colour", &TableTurn::force_colour),
    field("choose_colour", &Gameplay::choose_colour),
    field("end_game", &Gameplay::end_game),
    field("cheat", &Gameplay::cheat),
    field("message_text", &Gameplay::message_text),
    // The message_text again, as the language in use words it.
    left_out("message_words", &Gameplay::message_words),
    field("message_timeout", &Gameplay::message_timeout),
    // How the table shows the message and the signs, not what the deal is.
    left_out("message_age", &Gameplay::message_age),
    left_out("moves", &Gameplay::moves),
    left_out("message_moves", &Gameplay::message_moves),
    left_out("held_signs", &Gameplay::held_signs),
    base_field<Gameplay>("rules", &TableTurn::rules),
    field("drawn_card", &Gameplay::drawn_card),
    field("last_card_called", &Gameplay::last_card_called),
    field("forgot_seat", &Gameplay::forgot_seat),
    field("owing_seat", &Gameplay::owing_seat),
    field("owed_cards", &Gameplay::owed_cards),
    field("bound_recycles", &Gameplay::bound_recycles),
    field("ai_level", &Gameplay::ai_level),
    field("deal_number", &Gameplay::deal_number),
    field("first_player", &Gameplay::first_player),
    field("focus_card", &Gameplay::focus_card),
    field("focus_suit", &Gameplay::focus_suit),
    // The levels' reading of the deal, rebuilt from nothing after a resume: not the table's.
    left_out("shown", &Gameplay::shown),
    left_out("laid_by", &Gameplay::laid_by),
    left_out("plan", &Gameplay::plan),
};
static_assert(lists_every_member<TableTurn>(kGameplayFields),
              "every member of Gameplay is listed once");

}  // namespace pesten
