// The table's fields, as the state dump shows them.
#pragma once

#include <tuple>

#include "core/fields.h"
#include "table/gameplay.h"

namespace pesten {

inline constexpr std::tuple kGameplayFields{
    field("cards", &Gameplay::cards),
    field("game_start", &Gameplay::game_start),
    field("player_count", &Gameplay::player_count),
    field("game_cards", &Gameplay::game_cards),
    field("player_name", &Gameplay::player_name),
    field("current_player", &Gameplay::current_player),
    field("game_direction", &Gameplay::game_direction),
    field("turn_time", &Gameplay::turn_time),
    field("grab_cards", &Gameplay::grab_cards),
    field("grabbing_cards", &Gameplay::grabbing_cards),
    field("move_card_id", &Gameplay::move_card_id),
    field("move_card_op", &Gameplay::move_card_op),
    field("move_card_perc", &Gameplay::move_card_perc),
    field("shuffle_cards", &Gameplay::shuffle_cards),
    field("shuffle_perc", &Gameplay::shuffle_perc),
    field("force_colour", &Gameplay::force_colour),
    field("choose_colour", &Gameplay::choose_colour),
    field("end_game", &Gameplay::end_game),
    field("cheat", &Gameplay::cheat),
    field("message_text", &Gameplay::message_text),
    field("message_timeout", &Gameplay::message_timeout),
    field("rules", &Gameplay::rules),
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
};
static_assert(lists_every_member(kGameplayFields), "every member of Gameplay is listed once");

}  // namespace pesten
