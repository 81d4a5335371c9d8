// SPDX-License-Identifier: GPL-3.0-or-later
// The match controller's fields, as the state dump shows them.
#pragma once

#include <tuple>

#include "core/fields.h"
#include "match/gamecontrol.h"

namespace pesten {

// Each entry pairs a name with a pointer to member, so the list holds no values and serves any
// Gamecontrol.
inline constexpr std::tuple kGamecontrolFields{
    field("game_round_total", &Gamecontrol::game_round_total),
    field("game_round_current", &Gamecontrol::game_round_current),
    field("game_players", &Gamecontrol::game_players),
    field("start_cards", &Gamecontrol::start_cards),
    field("start", &Gamecontrol::start),
    field("game_mode", &Gamecontrol::game_mode),
    field("player_name", &Gamecontrol::player_name),
    field("points", &Gamecontrol::points),
    field("kind", &Gamecontrol::kind),
    field("counted", &Gamecontrol::counted),
    field("replay_deal", &Gamecontrol::replay_deal),
    field("replay_first_player", &Gamecontrol::replay_first_player),
};
// Checked at compile time: a member added to Gamecontrol without an entry above stops the build
// instead of going missing from the dump.
static_assert(lists_every_member(kGamecontrolFields), "every member of Gamecontrol is listed once");

}  // namespace pesten
