// What seat 1 hears when a card is refused: the game's short texts, or with hints the reason
// in plain words.
#pragma once

#include <string>

#include "core/translate.h"
#include "table/rules.h"

namespace pesten {

// The words for the refusal `r` of the card in `slot`, as the table stands now, in whichever
// language is in use when they are drawn; they say "" for Refusal::none.
Words refusal_words(const Gameplay& t, int slot, Refusal r, bool hints);
// The same, said at once.
std::string refusal_text(const Gameplay& t, int slot, Refusal r, bool hints);

}  // namespace pesten
