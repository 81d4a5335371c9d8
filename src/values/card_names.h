// SPDX-License-Identifier: GPL-3.0-or-later
// A card's rank as the language in use has it: the letter in its corner and its name. The
// atlas, the hints and the rules screen all ask here, so that they agree.
#pragma once

#include <string>

namespace pesten {

// Whose letters a card's corner shows for the court and the ace: the language's own (B, V, H
// and A in Dutch), or the English J, Q, K and A whatever the language.
enum class CardLetters { language, english };

// The corner index of a card of that value: "2" to "10", or the court's and the ace's letter;
// "" for a joker or no value.
std::string rank_letter(int value, CardLetters letters);
// The value with its article, as a player says it: "an ace", "a jack", "a joker"; "a card"
// for no value.
std::string rank_words(int value);

}  // namespace pesten
