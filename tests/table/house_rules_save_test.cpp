// SPDX-License-Identifier: GPL-3.0-or-later
// The house rules kept: in [settings] for the next deal, and with a deal in its savegame.
#include <gtest/gtest.h>

#include "help/help.h"
#include "help/help_pages.h"
#include "match/gamecontrol.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/savegame.h"
#include "table/table_pile.h"
#include "window/settings.h"
#include "window/window.h"

namespace pesten {
namespace {

// House rules are followed along two paths: from the window's settings into a new deal, and from a
// deal into its savegame and back. The savegame tests deal a table, save it, and then search the
// text, overwrite single keys or load it again; one impossible value there spoils the whole
// savegame, whereas a damaged setting falls back alone. The last tests check that the help pages
// follow the rules in force. The window must exist before a deal is made, because the deal takes
// its rules from it.
struct RulesKept : ::testing::Test {
  void SetUp() override { create_window(g); }
  Gameplay& deal() {
    // Tests call this repeatedly, so the match is made once and kept while the table is made anew
    // each time.
    if (!g.gamecontrol) create_gamecontrol(g);
    Gameplay& t = create_gameplay(g);
    // Slots below 40 stay where create_gameplay put them, 40 to 43 form the stack, and the rest go
    // round four hands: slot 44 to seat 1, slot 45 to seat 2.
    for (std::size_t i = 0; i < t.cards.size(); ++i)
      if (i >= 40)
        t.cards[i].card_position = i < 44 ? kStack : hand_of(static_cast<int>(i % 4) + 1);
    t.game_start = 0;
    t.current_player = 2;
    return t;
  }
  testing::TestGame tg;
  // Refers into tg, so tg has to be declared before it.
  Game& g = tg.game;
};

TEST_F(RulesKept, TodaysRulesWriteNoExtraKeys) {
  deal();
  save_gameplay(g);
  const std::string text = tg.read_ini();
  // The whole file is searched, whatever the section, so even a key written with its default value
  // fails.
  for (const RuleKey& k : rule_keys()) EXPECT_EQ(text.find(k.key), std::string::npos) << k.key;
  for (const char* key :
       {"drawn_card", "last_card_called", "forgot_seat", "owing_seat", "bound_recycles"})
    EXPECT_EQ(text.find(key), std::string::npos) << key;
}

TEST_F(RulesKept, ADealResumesUnderItsOwnRulesNotTheNewSettings) {
  g.window->house_rules.rule_king = 1;
  g.window->house_rules.rule_stacking = 2;
  g.window->house_rules.rule_last_card = 1;
  Gameplay& t = deal();
  EXPECT_EQ(t.rules, g.window->house_rules);
  t.forgot_seat = 3;
  // Taken from seat 2 because deal() gives that seat the turn. What get_cards returns is a slot,
  // and drawn_card needs the deck index of the card in it.
  const int drawn = get_cards(t, hand_of(2)).front();
  const int drawn_index = deck_index(t.cards[drawn]);
  t.drawn_card = drawn_index;
  const SavedDeal before = deal_of(g);
  save_gameplay(g);
  // The settings change meanwhile: the deal keeps what it was dealt with.
  g.window->house_rules = {};
  Gameplay& fresh = create_gameplay(g);
  // The new deal follows the cleared settings, so the rules found after loading can only have come
  // from the savegame.
  EXPECT_EQ(fresh.rules, HouseRules{});
  ASSERT_TRUE(load_gameplay(g));
  const Gameplay& r = *g.gameplay;
  // This compares only what SavedDeal holds, so the fields that matter here are also checked one
  // by one on the loaded table.
  EXPECT_EQ(deal_of(g), before);
  EXPECT_EQ(r.rules.rule_king, 1);
  EXPECT_EQ(r.rules.rule_stacking, 2);
  EXPECT_EQ(r.rules.rule_last_card, 1);
  EXPECT_EQ(r.forgot_seat, 3);
  EXPECT_EQ(r.drawn_card, drawn_index);
}

TEST_F(RulesKept, DamagedRuleKeysSpoilTheSavegame) {
  // A value the game never writes spoils the savegame, which is set aside.
  struct Case {
    const char* key;
    const char* value;
  };
  // One kind of damage each: a value above the rule's most, a fraction, cards owed with no seat
  // owing them, and a seat beyond the table. Each case saves a fresh deal first, so only one key
  // is wrong at a time.
  for (Case c : {Case{"rule_stacking", "3"}, Case{"rule_king", "0.5"}, Case{"owed_cards", "2"},
                 Case{"forgot_seat", "9"}}) {
    deal();
    save_gameplay(g);
    g.ini.open();
    g.ini.write_string("savegame", c.key, c.value);
    g.ini.close();
    EXPECT_FALSE(read_savegame(g.ini)) << c.key << "=" << c.value;
  }
}

TEST_F(RulesKept, ALastCardCallOnlyResumesUnderItsRule) {
  // The table keeps no call, forgotten call or owed cards without the rule: a savegame that
  // has them with the rule off was not written by the game.
  using Keys = std::vector<std::pair<const char*, int>>;
  for (const Keys& keys : {Keys{{"last_card_called", 1}}, Keys{{"forgot_seat", 2}},
                           Keys{{"owing_seat", 2}, {"owed_cards", 2}}}) {
    // The same keys are tried both ways: refused with the rule off and accepted with it on, which
    // shows that the missing rule is the reason and not the keys themselves.
    for (int rule : {0, 1}) {
      SCOPED_TRACE(std::string(keys.front().first) + " rule " + std::to_string(rule));
      deal();
      save_gameplay(g);
      g.ini.open();
      g.ini.write_real("savegame", "rule_last_card", rule);
      for (const auto& [key, value] : keys) g.ini.write_real("savegame", key, value);
      g.ini.close();
      EXPECT_EQ(read_savegame(g.ini).has_value(), rule == 1);
    }
  }
}

TEST_F(RulesKept, SettingsReadEveryRuleAndDropOnlyADamagedOne) {
  // 7 is out of range and x is no number, so those two rules fall back to 0. rule_draw_play comes
  // after both, which shows that reading goes on past a damaged line.
  tg.write_ini(
      "[settings]\nname=Zoë\nrule_king=1\nrule_stacking=2\nrule_jack_anything=7\n"
      "rule_last_card=x\nrule_draw_play=1\n");
  // SetUp made its window before this file was written, so another is needed to read it.
  create_window(g);
  const HouseRules& r = g.window->house_rules;
  EXPECT_EQ(r.rule_king, 1);
  EXPECT_EQ(r.rule_stacking, 2);
  EXPECT_EQ(r.rule_draw_play, 1);
  EXPECT_EQ(r.rule_jack_anything, 0);
  EXPECT_EQ(r.rule_last_card, 0);
  EXPECT_EQ(g.window->player_name, "Zoë");
  g.window->house_rules.rule_finish_special = 1;
  // Saves a single rule; the name read back afterwards shows that the other settings survive the
  // write.
  save_house_rule(g, *find_rule("rule_finish_special"));
  create_window(g);
  EXPECT_EQ(g.window->house_rules.rule_finish_special, 1);
  EXPECT_EQ(g.window->player_name, "Zoë");
}

TEST_F(RulesKept, RuleKeysByName) {
  HouseRules r;
  EXPECT_TRUE(set_rule(r, "rule_stacking", 2));
  EXPECT_EQ(r.rule_stacking, 2);
  EXPECT_FALSE(set_rule(r, "rule_stacking", 3));
  EXPECT_FALSE(set_rule(r, "rule_king", -1));
  EXPECT_FALSE(set_rule(r, "rule_queen", 1));
  // The refused calls changed nothing: stacking is still 2, not 3, and the other rules keep their
  // defaults.
  EXPECT_EQ(r, (HouseRules{.rule_stacking = 2}));
  EXPECT_FALSE(find_rule("stacking"));
}

TEST_F(RulesKept, TheRulesScreenDescribesTheRulesInForce) {
  const HouseRules none;
  EXPECT_EQ(help_page_count(none), kHelpPages);
  for (int p = 1; p <= kHelpPages; ++p)
    EXPECT_EQ(shown_help_page(none, p).lines, help_page(p).lines) << p;
  HouseRules all;
  // Each key carries a pointer to its member, so a rule added to rule_keys() is switched on here
  // too.
  for (const RuleKey& k : rule_keys()) all.*k.field = k.most;
  ASSERT_EQ(help_page_count(all), kHelpPages + 1);
  // The house rules' page takes the last plain page's number and pushes that page one further on.
  const HelpPage house = shown_help_page(all, kHelpPages);
  EXPECT_EQ(house.lines.front(), "House rules");
  EXPECT_EQ(house.lines.size(), 2 + rule_keys().size());
  for (const std::string& line : house.lines) EXPECT_LE(line.size(), kHelpLineMax) << line;
  EXPECT_EQ(shown_help_page(all, kHelpPages + 1).lines, help_page(kHelpPages).lines);
  // At the table it is the deal's rules that the screen describes.
  Gameplay& t = deal();
  t.rules.rule_king = 1;
  // The window's settings are still the defaults here, so a match with rule_king at 1 must come
  // from the table.
  EXPECT_EQ(create_help(g).rules, t.rules);
}

// No page says what a rule in force contradicts; each such line says the rule instead.
TEST_F(RulesKept, NoPageContradictsTheRulesInForce) {
  // Joins all pages into one text, ending each line with a newline. A searched phrase that ends in
  // a newline therefore matches only at the end of a line.
  auto text = [](const HouseRules& r) {
    std::string all;
    for (int p = 1; p <= help_page_count(r); ++p)
      for (const std::string& line : shown_help_page(r, p).lines) {
        EXPECT_LE(line.size(), kHelpLineMax) << line;
        all += line + "\n";
      }
    return all;
  };
  struct Case {
    HouseRules rules;
    const char* gone;  // a line the pages may no longer hold
  };
  // Under stacking 1 a two answers only a two and a joker only a joker, so lines offering either
  // are wrong; under stacking 2 nothing is passed on, so lines about growing or travelling
  // penalties must go as well.
  for (const Case& c : {Case{{.rule_finish_special = 1}, "nobody may finish\n"},
                        Case{{.rule_stacking = 1}, "lay a two or a joker.\n"},
                        Case{{.rule_stacking = 1}, "A two or a joker passes them on.\n"},
                        Case{{.rule_stacking = 2}, "The penalty then adds up.\n"},
                        Case{{.rule_stacking = 2}, "passes on until someone takes it.\n"},
                        Case{{.rule_stacking = 2}, "A two or a joker passes them on.\n"}})
    EXPECT_EQ(text(c.rules).find(c.gone), std::string::npos) << c.gone;
  // Dropping the old line is not enough: the page has to say what the rule allows instead.
  EXPECT_NE(text({.rule_finish_special = 1}).find("may finish on a special card."),
            std::string::npos);
}

}  // namespace
}  // namespace pesten
