// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/card_names.h"

#include "cards/card.h"
#include "core/translate.h"

namespace pesten {

std::string rank_letter(int value, CardLetters letters) {
  const bool own = letters == CardLetters::language;
  // TRANSLATORS: the letters in the corners of the ace and the court cards, as a deck of the
  // language prints them (A, B, V and H in Dutch for ace, jack, queen and king).
  switch (value) {
    case kAce:
      return own ? trp("card index", "A") : "A";
    case kJack:
      return own ? trp("card index", "J") : "J";
    case kQueen:
      return own ? trp("card index", "Q") : "Q";
    case kKing:
      return own ? trp("card index", "K") : "K";
  }
  return value >= 2 && value <= 10 ? std::to_string(value) : std::string();
}

std::string rank_words(int value) {
  static const char* const kNames[] = {
      "",           N_("an ace"), N_("a two"),   N_("a three"),  N_("a four"),
      N_("a five"), N_("a six"),  N_("a seven"), N_("an eight"), N_("a nine"),
      N_("a ten"),  N_("a jack"), N_("a queen"), N_("a king"),   N_("a joker")};
  return tr(value >= kAce && value <= kJoker ? kNames[value] : N_("a card"));
}

}  // namespace pesten
