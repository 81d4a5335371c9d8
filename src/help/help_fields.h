// SPDX-License-Identifier: GPL-3.0-or-later
// The rules screen's fields, as the state dump shows them.
#pragma once

#include <tuple>

#include "core/fields.h"
#include "help/help.h"

namespace pesten {

inline constexpr std::tuple kHelpFields{
    field("time", &Help::time),
    field("page", &Help::page),
    field("rules", &Help::rules),
};
static_assert(lists_every_member(kHelpFields), "every member of Help is listed once");

}  // namespace pesten
