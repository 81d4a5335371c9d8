// SPDX-License-Identifier: GPL-3.0-or-later
// The hints in Dutch name the cards as a Dutch player does, with the ranks' names of the one
// lookup that the corners' letters come from: a boer is the card with the B.
#include <gtest/gtest.h>

#include <string>

#include "core/translate.h"
#include "support/dutch.h"
#include "support/table_setup.h"
#include "table/refusal_text.h"
#include "table/table_pile.h"
#include "values/house_rules.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::cards_at;

struct DutchHints : testing::TableTest {
  testing::InDutch dutch;
  // The window reads the language from the environment: English under the tests.
  void SetUp() override {
    TableTest::SetUp();
    use_language("nl");
  }
};

TEST_F(DutchHints, TheCardsThatWouldMatchAndTheLastCardAreNamedInDutch) {
  struct Case {
    const char* top;
    int force_colour;
    bool jack_anything;
    const char* hand;
    Refusal refusal;
    std::string hint;
  };
  const Case cases[] = {
      {"JS", kHearts, false, "9S", Refusal::invalid, "Leg een harten, een boer of een joker..."},
      {"5D", -1, true, "9H", Refusal::invalid,
       "Leg een ruiten, een vijf, een boer of een joker..."},
      {"QC", -1, false, "9H", Refusal::invalid, "Leg een klaveren, een vrouw of een joker..."},
      {"9C", -1, false, "AC", Refusal::last_card, "Je mag niet uitgaan op een aas..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    Gameplay& t = place({cards_at(kDeck, {"4H", "5H"}), cards_at(kStack, {c.top}),
                         cards_at(hand_of(1), {c.hand}), cards_at(hand_of(2), {"KH"})},
                        2, 1);
    t.force_colour = c.force_colour;
    t.rules.rule_jack_anything = c.jack_anything;
    EXPECT_EQ(refusal_text(t, card_top(t, hand_of(1), false), c.refusal, true), c.hint);
  }
}

}  // namespace
}  // namespace pesten
