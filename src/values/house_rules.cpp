// SPDX-License-Identifier: GPL-3.0-or-later
#include "values/house_rules.h"

namespace pesten {
namespace {

// Help lines are at most 37 characters, so each fits the narrowest window.
constexpr RuleKey kRules[] = {
    {"rule_draw_play",
     &HouseRules::rule_draw_play,
     1,
     "DRAW#AND PLAY",
     {"OFF", "ON"},
     {"", "A drawn card may be laid at once."}},
    {"rule_king",
     &HouseRules::rule_king,
     1,
     "KING#PLAYS AGAIN",
     {"OFF", "ON"},
     {"", "A king means you play again."}},
    {"rule_jack_anything",
     &HouseRules::rule_jack_anything,
     1,
     "JACK ON#ANYTHING",
     {"OFF", "ON"},
     {"", "A jack may be laid on any card."}},
    {"rule_stacking",
     &HouseRules::rule_stacking,
     2,
     "PENALTY#STACKING",
     {"ANY", "SAME", "NONE"},
     {"", "Only a two on a two, joker on joker.", "A penalty can not be passed on."}},
    {"rule_finish_special",
     &HouseRules::rule_finish_special,
     1,
     "FINISH ON#SPECIAL",
     {"OFF", "ON"},
     {"", "You may finish on a special card."}},
    {"rule_last_card",
     &HouseRules::rule_last_card,
     1,
     "LAST#CARD CALL",
     {"OFF", "ON"},
     {"", "Call \"Last card!\" or take 2 cards."}},
};

}  // namespace

std::span<const RuleKey> rule_keys() {
  return kRules;
}

std::optional<RuleKey> find_rule(std::string_view key) {
  for (const RuleKey& k : kRules)
    if (key == k.key) return k;
  return std::nullopt;
}

bool set_rule(HouseRules& rules, std::string_view key, int value) {
  const std::optional<RuleKey> k = find_rule(key);
  if (!k || value < 0 || value > k->most) return false;
  rules.*k->field = value;
  return true;
}

bool any_house_rule(const HouseRules& rules) {
  return rules != HouseRules{};
}

}  // namespace pesten
