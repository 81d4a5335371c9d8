#include "table/refusal_text.h"

#include "table/gameplay.h"
#include "values/card_names.h"

namespace pesten {
namespace {

// A suit or value with its article, as a player says it: "a heart", "an eight".
std::string suit_words(int suit) {
  switch (suit) {
    case kSpades:
      return "a spade";
    case kClubs:
      return "a club";
    case kDiamonds:
      return "a diamond";
    case kHearts:
      return "a heart";
  }
  return "a card";
}

// Without hints: the game's own texts.
std::string plain_text(const Gameplay& t, Refusal r) {
  switch (r) {
    case Refusal::not_drawn:
      return "Lay the drawn card or tap the deck...";
    case Refusal::invalid:
      return "Invalid card...";
    case Refusal::penalty:
      if (t.rules.rule_stacking == kStackNone) return "Tap the deck to take the cards...";
      if (t.rules.rule_stacking == kStackSameKind)
        return stack_top(t).card_value == kJoker ? "Choose a joker..." : "Choose a 2...";
      return "Choose a 2 or a joker...";
    case Refusal::last_card:
      return "You can not end the game with a special card!";
    case Refusal::none:
      break;
  }
  return "";
}

// What would match: the suit, the value, a jack where it goes on anything, and a joker.
std::string matching_words(const Gameplay& t) {
  std::string s = suit_words(valid_suit(t));
  const int value = valid_value(t);
  if (value != kJoker) s += ", " + rank_words(value);
  if (t.rules.rule_jack_anything && value != kJack) s += ", " + rank_words(kJack);
  return s + " or a joker";
}

std::string hint_text(const Gameplay& t, int slot, Refusal r) {
  switch (r) {
    case Refusal::not_drawn:
      return "Only the card you drew may be laid...";
    case Refusal::invalid:
      return "Lay " + matching_words(t) + "...";
    case Refusal::penalty:
      if (t.rules.rule_stacking == kStackNone) return "No card stops a penalty: tap the deck...";
      if (t.rules.rule_stacking == kStackSameKind)
        return stack_top(t).card_value == kJoker ? "Only a joker stops this penalty..."
                                                 : "Only a two stops this penalty...";
      return "A two or a joker stops a penalty...";
    case Refusal::last_card:
      // The hand's last card.
      return "You can not finish on " + rank_words(t.cards[slot].card_value) + "...";
    case Refusal::none:
      break;
  }
  return "";
}

}  // namespace

std::string refusal_text(const Gameplay& t, int slot, Refusal r, bool hints) {
  return hints ? hint_text(t, slot, r) : plain_text(t, r);
}

}  // namespace pesten
