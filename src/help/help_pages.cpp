/*
 * Supplies the rules screen's text and example cards, adapted to the house rules in force.
 * help_draw gets each page from shown_help_page, which copies it out of a fixed table; with a
 * house rule on, contradicted lines in the copy are swapped and a generated page is slipped in
 * before the last one. help_page_count has to agree with that numbering, because turn_page closes
 * the screen once the page passes the count. The strings stay untranslated here and go through
 * tr() when drawn, so lines are matched by their source text.
 */
#include "help/help_pages.h"

#include "core/translate.h"

namespace pesten {
namespace {

// The rotation is in degrees; help_layout converts it to radians to work out how tall the tilted
// card stands.
HelpExample example(int colour, int value, double rotation) {
  return {create_card(colour, value, -1), rotation};
}

// Scoring has to stay the last entry, since the generated page takes number kHelpPages and pushes
// that entry back by one. A line that kLinesUnderRules also quotes must be reworded in both
// places, or its swap silently stops matching.
const HelpPage kPages[kHelpPages] = {
    {{N_("How to play"), "", N_("Lay a card that matches the suit or"),
      N_("the value of the top card of the"), N_("stack. Be the first to get rid of"),
      N_("all your cards. Special cards make"), N_("it harder, and nobody may finish"),
      N_("on a special card."), "",
      // The last line shares the footer's baseline in landscape, so it stays short.
      N_("The rules follow the Dutch card game"), N_("Pesten, meaning bullying.")},
     std::nullopt},
    // Lines 1 to 4 stand beside the card (1 to 5 in portrait); a new sentence starts where
    // the text returns to the margin in either orientation.
    {{N_("Ace"), "", N_("An ace turns the direction of"), N_("play around."),
      N_("The player before you goes next.")},
     example(kHearts, kAce, 4)},
    {{N_("Two"), "", N_("The next player takes 2 cards,"), N_("unless they lay a two or a joker."),
      N_("The penalty then adds up."), N_("It passes on until someone takes it."), "",
      N_("When the deck runs out, an extra"), N_("set of cards is shuffled in, so"),
      N_("there is always enough to take.")},
     example(kClubs, 2, 2)},
    {{N_("Seven"), "", N_("A seven means you play again:"), N_("lay another card."),
      N_("Sevens may follow each other freely.")},
     example(kSpades, 7, 6)},
    {{N_("Eight"), "", N_("An eight makes the next player"), N_("miss a turn."),
      N_("Play goes on with the player after."), "", N_("Handy when someone is nearly out!")},
     example(kDiamonds, 8, 5)},
    {{N_("Jack"), "", N_("With a jack you choose the suit"), N_("that must follow."),
      N_("Tap one of the four suits shown."), "", N_("Another jack may always be laid on"),
      N_("a jack, and its player chooses anew.")},
     example(kClubs, kJack, 3)},
    {{N_("Joker"), "", N_("A joker may be laid on any card."), N_("The next player takes 5 cards."),
      N_("A two or a joker passes them on."), N_("The penalty then adds up."), "",
      N_("Tip: a joker is worth 20 points at"), N_("the end, so play it while you can"),
      N_("rather than get caught holding it.")},
     example(kBlueJoker, kJoker, -2)},
    {{N_("Scoring"), "", N_("When a player's hand is empty, the"),
      N_("deal ends. Everyone else gets points"), N_("for the cards still in their hand."),
      N_("Fewer points is better."), "", N_("Two to ten: the number on the card"),
      N_("Ace, jack, queen and king: 11"), N_("Joker: 20"), N_("Good luck!")},
     std::nullopt},
};

// A line of the pages, and what it says while a rule has a value.
struct LineUnderRule {
  int HouseRules::*field;
  // Compared for equality, so a line that changes under both 1 and 2 needs an entry for each.
  int value;
  const char* line;
  // An empty text turns the line into a spacer, so the lines below keep their places.
  const char* instead;
};

const LineUnderRule kLinesUnderRules[] = {
    {&HouseRules::rule_finish_special, 1, N_("it harder, and nobody may finish"),
     N_("it harder; by the house rules you")},
    {&HouseRules::rule_finish_special, 1, N_("on a special card."),
     N_("may finish on a special card.")},
    {&HouseRules::rule_stacking, 1, N_("unless they lay a two or a joker."),
     N_("unless they lay another two.")},
    {&HouseRules::rule_stacking, 2, N_("unless they lay a two or a joker."),
     N_("and nobody can stop it.")},
    {&HouseRules::rule_stacking, 2, N_("The penalty then adds up."), N_("It cannot be passed on.")},
    {&HouseRules::rule_stacking, 2, N_("It passes on until someone takes it."), ""},
    {&HouseRules::rule_stacking, 1, N_("A two or a joker passes them on."),
     N_("Another joker passes them on.")},
    {&HouseRules::rule_stacking, 2, N_("A two or a joker passes them on."), ""},
};

HelpPage house_rules_page(const HouseRules& rules) {
  HelpPage page{{N_("House rules"), ""}, std::nullopt};
  // A rule at 0 adds no line; any other value picks its own text, so a rule at 2 shows
  // help_lines[2].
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
  // With eight fixed pages, page 8 is now the house rules and page 9 maps back to fixed page 8,
  // the scoring.
  if (page == kHelpPages) return house_rules_page(rules);
  HelpPage shown = help_page(page < kHelpPages ? page : page - 1);
  // The pages' own lines that a house rule in force contradicts say what it says instead.
  for (const LineUnderRule& u : kLinesUnderRules) {
    if (rules.*u.field != u.value) continue;
    // The search goes on after a match, so a line is changed wherever it stands: "The penalty then
    // adds up." is on both the two's page and the joker's.
    for (std::string& line : shown.lines)
      if (line == u.line) line = u.instead;
  }
  return shown;
}

// Numbers outside the table are clamped, 0 to page 1 and 12 to page 8, so the index stays within
// kPages.
const HelpPage& help_page(int page) {
  if (page < 1) page = 1;
  if (page > kHelpPages) page = kHelpPages;
  return kPages[page - 1];
}

}  // namespace pesten
