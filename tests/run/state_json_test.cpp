// SPDX-License-Identifier: GPL-3.0-or-later
// --dump-state: the values of the fields the dump gained, in the dump's formats (a handle's
// none and a missing number as null, a long seed as text, records as objects or arrays), and
// the house rules' table, by which the rules are dumped, naming every rule.
#include "run/state_json.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/fields.h"
#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "menu/menu.h"
#include "table/gameplay.h"
#include "values/house_rules.h"
#include "window/window.h"

namespace pesten {
namespace {

using nlohmann::json;

TEST(StateJson, FieldsShowTheirValuesInTheDumpsFormats) {
  Window w;
  w.house_rules.rule_stacking = 2;
  w.stats.matches_won = {0, 0, 3};
  w.speed = 2;
  w.sprite_deck = {kNoImage, 4, kNoImage, 7, kNoImage};
  w.ab_element = {std::nullopt, 2, std::nullopt};
  w.background_switch = 3;

  Gameplay t;
  t.cards = {Card{kHearts, 7, kStack}};
  t.rules.rule_last_card = 1;
  t.last_card_called = 1;
  t.owing_seat = 3;
  t.owed_cards = 2;
  t.focus_suit = 3;
  t.deal_number = 18446744073709551615u;

  Gamecontrol c;
  c.kind = MatchKind::elimination;
  c.counted = true;
  c.replay_deal = 42;

  ScoreBoard b;  // no deal number

  Menu m;
  m.focus_code = 22;
  m.dialog_name = 5;
  m.cards = {MenuCard{kSpades, kQueen, 1, 2.5, -10, 9}};

  Help h;
  h.rules.rule_king = 1;

  struct Case {
    json dump;
    const char* key;
    json expected;
  };
  const Case cases[] = {
      {window_json(w),
       "house_rules",
       {{"rule_draw_play", 0},
        {"rule_king", 0},
        {"rule_jack_anything", 0},
        {"rule_stacking", 2},
        {"rule_finish_special", 0},
        {"rule_last_card", 0}}},
      {window_json(w),
       "stats",
       {{"deals_played", 0},
        {"deals_won", 0},
        {"streak", 0},
        {"best_streak", 0},
        {"best_points", -1},
        {"total_points", 0},
        {"matches_played", {0, 0, 0}},
        {"matches_won", {0, 0, 3}}}},
      {window_json(w), "speed", 2},
      {window_json(w), "sprite_deck", {nullptr, 4, nullptr, 7, nullptr}},
      {window_json(w), "sprite_cards", nullptr},
      {window_json(w), "ab_element", {nullptr, 2, nullptr}},
      {window_json(w), "background_switch", 3},
      {window_json(w), "current_deck_switch", nullptr},
      {gameplay_json(t), "cards", {{kHearts, 7, kStack}}},
      {gameplay_json(t)["rules"], "rule_last_card", 1},
      {gameplay_json(t), "last_card_called", 1},
      {gameplay_json(t), "owing_seat", 3},
      {gameplay_json(t), "owed_cards", 2},
      {gameplay_json(t), "drawn_card", -1},
      {gameplay_json(t), "focus_suit", 3},
      {gameplay_json(t), "deal_number", "18446744073709551615"},
      {gamecontrol_json(c), "kind", 2},
      {gamecontrol_json(c), "counted", true},
      {gamecontrol_json(c), "replay_deal", "42"},
      {score_board_json(b), "deal_number", ""},
      {menu_json(m), "focus_code", 22},
      {menu_json(m), "dialog_name", 5},
      {menu_json(Menu{}), "dialog_name", nullptr},
      {menu_json(m), "cards", {{kSpades, kQueen, 1, 2.5, -10, 9}}},
      {help_json(h)["rules"], "rule_king", 1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.dump.contains(c.key)) << c.key;
    EXPECT_EQ(c.dump[c.key], c.expected) << c.key;
  }
  // The images' drawing progress is no state of the window.
  EXPECT_FALSE(window_json(w).contains("card_art"));
}

TEST(StateJson, TheRuleTableNamesEveryHouseRuleOnce) {
  // Each rule set alone is seen under one key, and under its own.
  ASSERT_EQ(rule_keys().size(), member_count<HouseRules>());
  std::set<std::string> keys;
  for (const RuleKey& k : rule_keys()) {
    HouseRules rules;
    rules.*k.field = 1;
    int set = 0;
    for (const RuleKey& other : rule_keys()) set += rules.*other.field;
    EXPECT_EQ(set, 1) << k.key;
    keys.insert(k.key);
  }
  EXPECT_EQ(keys.size(), rule_keys().size());
}

}  // namespace
}  // namespace pesten
