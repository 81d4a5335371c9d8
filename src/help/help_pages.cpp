// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_pages.h"

namespace pesten {
namespace {

HelpExample example(int colour, int value, double rotation) {
  return {create_card(colour, value, -1), rotation};
}

const HelpPage kPages[kHelpPages] = {
    {{"How to play", "", "Lay a card that matches the suit or", "the value of the top card of the",
      "stack. Be the first to get rid of", "all your cards. Special cards make",
      "it harder, and nobody may finish", "on a special card.", "",
      // The last line shares the footer's baseline in landscape, so it stays short.
      "The rules follow the Dutch card game", "Pesten, meaning bullying."},
     std::nullopt},
    // Lines 1 to 4 stand beside the card (1 to 5 in portrait); a new sentence starts where
    // the text returns to the margin in either orientation.
    {{"Ace", "", "An ace turns the direction of", "play around.",
      "The player before you goes next."},
     example(kHearts, kAce, 4)},
    {{"Two", "", "The next player takes 2 cards,", "unless they lay a two or a joker.",
      "The penalty then adds up.", "It passes on until someone takes it.", "",
      "When the deck runs out, an extra", "set of cards is shuffled in, so",
      "there is always enough to take."},
     example(kClubs, 2, 2)},
    {{"Seven", "", "A seven means you play again:", "lay another card.",
      "Sevens may follow each other freely."},
     example(kSpades, 7, 6)},
    {{"Eight", "", "An eight makes the next player", "miss a turn.",
      "Play goes on with the player after.", "", "Handy when someone is nearly out!"},
     example(kDiamonds, 8, 5)},
    {{"Jack", "", "With a jack you choose the suit", "that must follow.",
      "Tap one of the four suits shown.", "", "Another jack may always be laid on",
      "a jack, and its player chooses anew."},
     example(kClubs, kJack, 3)},
    {{"Joker", "", "A joker may be laid on any card.", "The next player takes 5 cards.",
      "A two or a joker passes them on.", "The penalty then adds up.", "",
      "Tip: a joker is worth 20 points at", "the end, so play it while you can",
      "rather than get caught holding it."},
     example(kBlueJoker, kJoker, -2)},
    {{"Scoring", "", "When a player's hand is empty, the", "deal ends. Everyone else gets points",
      "for the cards still in their hand.", "Fewer points is better.", "",
      "Two to ten: the number on the card", "Ace, jack, queen and king: 11", "Joker: 20",
      "Good luck!"},
     std::nullopt},
};

// A line of the pages, and what it says while a rule has a value.
struct LineUnderRule {
  int HouseRules::*field;
  int value;
  const char* line;
  const char* instead;
};

const LineUnderRule kLinesUnderRules[] = {
    {&HouseRules::rule_finish_special, 1, "it harder, and nobody may finish",
     "it harder; by the house rules you"},
    {&HouseRules::rule_finish_special, 1, "on a special card.", "may finish on a special card."},
    {&HouseRules::rule_stacking, 1, "unless they lay a two or a joker.",
     "unless they lay another two."},
    {&HouseRules::rule_stacking, 2, "unless they lay a two or a joker.", "and nobody can stop it."},
    {&HouseRules::rule_stacking, 2, "The penalty then adds up.", "It cannot be passed on."},
    {&HouseRules::rule_stacking, 2, "It passes on until someone takes it.", ""},
    {&HouseRules::rule_stacking, 1, "A two or a joker passes them on.",
     "Another joker passes them on."},
    {&HouseRules::rule_stacking, 2, "A two or a joker passes them on.", ""},
};

HelpPage house_rules_page(const HouseRules& rules) {
  HelpPage page{{"House rules", ""}, std::nullopt};
  for (const RuleKey& k : rule_keys())
    if (const int v = rules.*k.field) page.lines.emplace_back(k.help_lines[v]);
  return page;
}

}  // namespace

int help_page_count(const HouseRules& rules) {
  return kHelpPages + (any_house_rule(rules) ? 1 : 0);
}

HelpPage shown_help_page(const HouseRules& rules, int page) {
  if (!any_house_rule(rules)) return help_page(page);
  if (page == kHelpPages) return house_rules_page(rules);
  HelpPage shown = help_page(page < kHelpPages ? page : page - 1);
  // The pages' own lines that a house rule in force contradicts say what it says instead.
  for (const LineUnderRule& u : kLinesUnderRules) {
    if (rules.*u.field != u.value) continue;
    for (std::string& line : shown.lines)
      if (line == u.line) line = u.instead;
  }
  return shown;
}

const HelpPage& help_page(int page) {
  if (page < 1) page = 1;
  if (page > kHelpPages) page = kHelpPages;
  return kPages[page - 1];
}

}  // namespace pesten
