// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics record's fields, as the state dump shows them inside the window's.
#pragma once

#include <tuple>

#include "core/fields.h"
#include "match/stats.h"

namespace pesten {

inline constexpr std::tuple kStatsFields{
    field("deals_played", &Stats::deals_played),
    field("deals_won", &Stats::deals_won),
    field("streak", &Stats::streak),
    field("best_streak", &Stats::best_streak),
    field("best_points", &Stats::best_points),
    field("total_points", &Stats::total_points),
    field("matches_played", &Stats::matches_played),
    field("matches_won", &Stats::matches_won),
};
static_assert(lists_every_member(kStatsFields), "every member of Stats is listed once");

}  // namespace pesten
