// SPDX-License-Identifier: GPL-3.0-or-later
// What seat 1 hears when a card is refused: the game's short texts, or with hints the reason
// in plain words.
#pragma once

#include <string>

#include "table/rules.h"

namespace pesten {

// The text for the refusal `r` of the card in `slot`; "" for Refusal::none.
std::string refusal_text(const Gameplay& t, int slot, Refusal r, bool hints);

}  // namespace pesten
