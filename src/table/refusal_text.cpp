// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/refusal_text.h"

#include "table/gameplay.h"
#include "values/card_names.h"

namespace pesten {
namespace {

// What the texts say about the table, kept so they can be said again in another language.
struct Facts {
  Refusal refusal = Refusal::none;
  bool hints = false;
  int stacking = kStackAny;
  bool jack_anything = false;
  int top_value = 0;   // the stack's top card
  int valid_suit = 0;  // what would match
  int valid_value = 0;
  int refused_value = 0;  // the card in the slot
};

// A suit or value with its article, as a player says it: "a heart", "an eight".
std::string suit_words(int suit) {
  switch (suit) {
    case kSpades:
      return tr("a spade");
    case kClubs:
      return tr("a club");
    case kDiamonds:
      return tr("a diamond");
    case kHearts:
      return tr("a heart");
  }
  return tr("a card");
}

// Without hints: the game's own texts.
std::string plain_text(const Facts& f) {
  switch (f.refusal) {
    case Refusal::not_drawn:
      return tr("Lay the drawn card or tap the deck...");
    case Refusal::invalid:
      return tr("Invalid card...");
    case Refusal::penalty:
      if (f.stacking == kStackNone) return tr("Tap the deck to take the cards...");
      if (f.stacking == kStackSameKind)
        return f.top_value == kJoker ? tr("Choose a joker...") : tr("Choose a 2...");
      return tr("Choose a 2 or a joker...");
    case Refusal::last_card:
      return tr("You can not end the game with a special card!");
    case Refusal::none:
      break;
  }
  return "";
}

// What would match: the suit, the value, a jack where it goes on anything, and a joker.
std::string matching_words(const Facts& f) {
  std::string s = suit_words(f.valid_suit);
  if (f.valid_value != kJoker) s += ", " + rank_words(f.valid_value);
  if (f.jack_anything && f.valid_value != kJack) s += ", " + rank_words(kJack);
  // TRANSLATORS: the last of the cards that would match: "a heart, an eight or a joker".
  return fill(tr("{1} or {2}"), {s, rank_words(kJoker)});
}

std::string hint_text(const Facts& f) {
  switch (f.refusal) {
    case Refusal::not_drawn:
      return tr("Only the card you drew may be laid...");
    case Refusal::invalid:
      // TRANSLATORS: {1} is the cards that would match, as "a heart, an eight or a joker".
      return fill(tr("Lay {1}..."), {matching_words(f)});
    case Refusal::penalty:
      if (f.stacking == kStackNone) return tr("No card stops a penalty: tap the deck...");
      if (f.stacking == kStackSameKind)
        return f.top_value == kJoker ? tr("Only a joker stops this penalty...")
                                     : tr("Only a two stops this penalty...");
      return tr("A two or a joker stops a penalty...");
    case Refusal::last_card:
      // TRANSLATORS: {1} is the hand's last card, as "an eight".
      return fill(tr("You can not finish on {1}..."), {rank_words(f.refused_value)});
    case Refusal::none:
      break;
  }
  return "";
}

}  // namespace

Words refusal_words(const Gameplay& t, int slot, Refusal r, bool hints) {
  Facts f;
  f.refusal = r;
  f.hints = hints;
  f.stacking = t.rules.rule_stacking;
  f.jack_anything = t.rules.rule_jack_anything != 0;
  f.top_value = stack_top(t).card_value;
  f.valid_suit = valid_suit(t);
  f.valid_value = valid_value(t);
  f.refused_value = slot >= 0 ? t.cards[slot].card_value : 0;
  return [f] { return f.hints ? hint_text(f) : plain_text(f); };
}

std::string refusal_text(const Gameplay& t, int slot, Refusal r, bool hints) {
  return refusal_words(t, slot, r, hints)();
}

}  // namespace pesten
