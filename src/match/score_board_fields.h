// SPDX-License-Identifier: GPL-3.0-or-later
// The score board's fields, as the state dump shows them.
#pragma once

#include <tuple>

#include "core/fields.h"
#include "match/score_board.h"

namespace pesten {

inline constexpr std::tuple kScoreBoardFields{
    field("player_total", &ScoreBoard::player_total),
    field("name", &ScoreBoard::name),
    field("point", &ScoreBoard::point),
    field("alt_text", &ScoreBoard::alt_text),
    left_out("alt_words",
             &ScoreBoard::alt_words),  // the alt_text again, as the language in use words it
    field("win", &ScoreBoard::win),
    field("lose", &ScoreBoard::lose),
    field("done", &ScoreBoard::done),
    field("time", &ScoreBoard::time),
    field("zub1_scale", &ScoreBoard::zub1_scale),
    field("zub2_scale", &ScoreBoard::zub2_scale),
    field("deal_number", &ScoreBoard::deal_number),
    field("replay_offered", &ScoreBoard::replay_offered),
    field("replay", &ScoreBoard::replay),
    left_out("replay_focused", &ScoreBoard::replay_focused),  // the keys' focus, not kept
};
static_assert(lists_every_member(kScoreBoardFields), "every member of ScoreBoard is listed once");

}  // namespace pesten
