// SPDX-License-Identifier: GPL-3.0-or-later
// The store's app bar and settings charm with the real table, score board and menu.
#include <gtest/gtest.h>

#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/start_match.h"
#include "menu/menu.h"
#include "menu/menu_layout.h"
#include "support/match_setup.h"
#include "support/store_layers.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/savegame.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

using testing::bar_labels;
using testing::choose_setting;
using testing::click_bar_button;
using testing::right_click;
using testing::TestGame;

const std::vector<std::string> kAtTable{"Sound enabled", "Help", "Home"};
const std::vector<std::string> kAway{"Sound enabled", "Help"};

struct StoreFlow : ::testing::Test {
  StoreFlow() { init(g); }
  // Runs frames until `done` holds; false when it never did.
  template <class Pred>
  bool run_until(Pred done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) t.frame();
    return done();
  }
  // Waits for the menu's page to settle, then selects a target as the player would.
  void select(int code) {
    ASSERT_TRUE(run_until([&] {
      return g.menu && g.menu->menu_goto_id == g.menu->menu_id && g.menu->menu_fade_in_perc >= 100;
    }));
    const MenuPoint c = menu_target_centre(metrics(g), code);
    testing::click(t, c.x, c.y);
  }
  int objects() const {
    return !!g.window + !!g.menu + !!g.gamecontrol + !!g.gameplay + !!g.score_board + !!g.help;
  }
  TestGame t{800, 480, PlatformKind::store};
  Game& g = t.game;
};

TEST_F(StoreFlow, TheBarFollowsTheTableTheBoardAndTheNextDeal) {
  EXPECT_EQ(bar_labels(g), kAway);
  select(1);  // play
  select(3);  // custom: 1 deal, 4 seats ...
  select(1);  // ... 2 deals
  select(3);  // start
  ASSERT_TRUE(g.gameplay);
  EXPECT_EQ(bar_labels(g), kAtTable);
  testing::end_deal(g, {0, 10, 20, 30});
  ASSERT_TRUE(run_until([&] { return g.score_board != nullptr; }));
  EXPECT_EQ(bar_labels(g), kAway);
  Gameplay* first = g.gameplay.get();
  g.score_board->done = 1;
  ASSERT_TRUE(run_until([&] { return g.gameplay && g.gameplay.get() != first; }));
  EXPECT_FALSE(g.score_board);
  EXPECT_EQ(bar_labels(g), kAtTable);
}

TEST_F(StoreFlow, HomeLeavesOneMainMenuAndTheSavedDeal) {
  select(1);
  select(1);  // a quick match
  ASSERT_TRUE(g.gameplay);
  ASSERT_TRUE(run_until([&] { return t.read_ini().find("[savegame]") != std::string::npos; }));
  click_bar_button(t, 2);
  EXPECT_EQ(objects(), 2);
  ASSERT_TRUE(g.menu);
  EXPECT_EQ(g.menu->menu_id, 0);
  EXPECT_EQ(g.menu->in_game, 0);
  t.frames(5);
  EXPECT_NE(t.read_ini().find("[savegame]"), std::string::npos);

  // A new match from that menu gives one table. The bar is still open over it: a first
  // press beside it only closes it.
  EXPECT_TRUE(g.layers.app_bar.shown());
  testing::click(t, 10, 10);
  EXPECT_FALSE(g.layers.app_bar.shown());
  select(1);
  select(1);
  EXPECT_EQ(objects(), 3);
  EXPECT_TRUE(g.gameplay && g.gamecontrol && !g.menu);
}

TEST_F(StoreFlow, ChangeBackgroundAtTheTableOpensTheInGameMenuOnItsPage) {
  select(1);
  select(1);
  ASSERT_TRUE(g.gameplay);
  choose_setting(t, "Change background");
  ASSERT_TRUE(g.menu);
  EXPECT_EQ(g.menu->menu_id, 4);
  EXPECT_EQ(g.menu->in_game, 1);
  select(kBack);
  ASSERT_TRUE(run_until([&] { return g.menu->menu_id == 3; }));
  select(kBack);
  ASSERT_TRUE(run_until([&] { return g.menu->menu_id == 8; }));
  EXPECT_TRUE(g.gameplay) << "the match goes on under the menu";
}

TEST_F(StoreFlow, CustomizeCardsOverTheMainMenuSwitchesItAtOnce) {
  Menu* menu = g.menu.get();
  choose_setting(t, "Customize cards");
  EXPECT_EQ(g.menu.get(), menu);
  EXPECT_EQ(g.menu->menu_id, 6);
  EXPECT_EQ(g.menu->menu_goto_id, 6);
  select(kBack);
  ASSERT_TRUE(run_until([&] { return g.menu->menu_id == 3; }));
  select(kBack);
  ASSERT_TRUE(run_until([&] { return g.menu->menu_id == 0; }));
}

// Seat 1's turn with a hand that matches the stack, drawn along the bottom edge.
TEST_F(StoreFlow, APressOnTheBarDoesNotPlayTheCardBelowIt) {
  g.destroy(g.menu);
  g.gameplay = std::make_unique<Gameplay>();
  Gameplay& tb = *g.gameplay;
  tb.cards = build_deck();
  tb.player_count = 2;
  tb.game_start = 0;
  tb.current_player = 1;
  for (int value = 3; value <= 6; ++value) tb.cards[3 * 13 + value - 1].card_position = hand_of(1);
  for (int value = 3; value <= 6; ++value) tb.cards[2 * 13 + value - 1].card_position = hand_of(2);
  stack_card(g, 3 * 13 + 9 - 1);  // nine of hearts
  tb.move_card_id = -1;
  ASSERT_TRUE(run_until([&] {
    return !g.audio.is_playing(SoundId::take_card_1) && !g.audio.is_playing(SoundId::take_card_2) &&
           !g.audio.is_playing(SoundId::take_card_3);
  }));

  const Rect bar = app_bar_box(metrics(g));
  const Rect card = seat1_card_area(g, 0);
  ASSERT_GT(card.y2, bar.y1) << "the first card reaches under the bar";
  const double x = (card.x1 + card.x2) / 2, y = (std::max(card.y1, bar.y1) + card.y2) / 2;
  right_click(t);
  ASSERT_TRUE(g.layers.app_bar.shown());
  testing::click(t, x, y);
  EXPECT_EQ(card_count(tb, hand_of(1)), 4);

  right_click(t);
  ASSERT_FALSE(g.layers.app_bar.shown());
  testing::click(t, x, y);
  EXPECT_EQ(card_count(tb, hand_of(1)), 3) << "without the bar the press plays the card";
}

}  // namespace
}  // namespace pesten
