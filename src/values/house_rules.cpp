// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/house_rules.h"

#include "core/translate.h"

namespace pesten {
namespace {

// Help lines are at most 37 characters, so each fits the narrowest window; the menu's lines
// at most 52.
constexpr RuleKey kRules[] = {
    {"rule_draw_play",
     &HouseRules::rule_draw_play,
     1,
     N_("DRAW#AND PLAY"),
     {N_("OFF"), N_("ON")},
     {"", N_("A drawn card may be laid at once.")},
     N_("A card you draw may be laid at once if it fits.")},
    {"rule_king",
     &HouseRules::rule_king,
     1,
     N_("KING#PLAYS AGAIN"),
     {N_("OFF"), N_("ON")},
     {"", N_("A king means you play again.")},
     N_("After a king you play again, as after a seven.")},
    {"rule_jack_anything",
     &HouseRules::rule_jack_anything,
     1,
     N_("JACK ON#ANYTHING"),
     {N_("OFF"), N_("ON")},
     {"", N_("A jack may be laid on any card.")},
     N_("A jack may be laid on any card, not only its suit.")},
    {"rule_stacking",
     &HouseRules::rule_stacking,
     2,
     N_("PENALTY#STACKING"),
     {N_("ANY"), N_("SAME"), N_("NONE")},
     {"", N_("Only a two on a two, joker on joker."), N_("A penalty can not be passed on.")},
     N_("Which cards may pass a penalty on.")},
    {"rule_finish_special",
     &HouseRules::rule_finish_special,
     1,
     N_("FINISH ON#SPECIAL"),
     {N_("OFF"), N_("ON")},
     {"", N_("You may finish on a special card.")},
     N_("Whether your last card may be a special card.")},
    {"rule_last_card",
     &HouseRules::rule_last_card,
     1,
     N_("LAST#CARD CALL"),
     {N_("OFF"), N_("ON")},
     {"", N_("Call \"Last card!\" or take 2 cards.")},
     N_("With one card left, call \"Last card!\" or take 2.")},
};

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run and
// keeps the table's order.
std::span<const RuleKey> rule_keys() {
  return kRules;
}

// Compares the key's full text, case included, with each entry in turn, and returns a copy of the
// match or nothing.
std::optional<RuleKey> find_rule(std::string_view key) {
  for (const RuleKey& k : kRules)
    if (key == k.key) return k;
  return std::nullopt;
}

bool set_rule(HouseRules& rules, std::string_view key, int value) {
  const std::optional<RuleKey> k = find_rule(key);
  // The lookup is tested first because the upper bound is read from the entry found. Each rule has
  // its own bound: rule_stacking takes 0 to 2 and refuses 3, while rule_king already refuses 2.
  if (!k || value < 0 || value > k->most) return false;
  // The entry's member pointer picks which field of the rules is written, so a new rule needs a
  // table entry but no new branch here.
  rules.*k->field = value;
  return true;
}

// Compares with a default-built set, in which each rule is 0. The defaulted comparison covers a
// field added later too, as long as its default is the game's own rule.
bool any_house_rule(const HouseRules& rules) {
  return rules != HouseRules{};
}

}  // namespace pesten
