// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of representative tables, drawn headless by the real renderer into the build
// folder's screenshots/ for people to look at. They are not compared with stored pictures;
// the checks here only make sure that each state was reached. The states are set up by hand
// rather than played, so that drawing them stays quick.
#include <gtest/gtest.h>

#include <filesystem>

#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/start_match.h"
#include "menu/menu.h"
#include "menu/menu_about.h"
#include "menu/menu_layout.h"
#include "menu/menu_pages.h"
#include "platform/headless/recording_draw.h"
#include "sdl/sdl_game.h"
#include "support/build_paths.h"
#include "support/match_setup.h"
#include "table/gameplay.h"
#include "table/table_cards.h"
#include "table/table_pile.h"
#include "window/window.h"

namespace pesten::testing {
namespace {

struct Shot : SdlGameTest {
  // Draws the state as it stands and saves it.
  void shot(const std::string& name) {
    draw_only();
    screenshot(name);
  }
  void pointer(double x, double y) {
    g().input.pointer_x = x;
    g().input.pointer_y = y;
  }
  // Moves the fireworks on by `frames` without drawing them.
  void age_fireworks(int frames) {
    RecordingDraw none;
    none.recording = false;
    for (int i = 0; i < frames; ++i) fireworks_->update_and_draw(none, 1);
  }
};

TEST_F(Shot, DealingAndShuffling) {
  open(800, 480, 7);
  Gameplay& t = deal(MatchKind::quick, 4, 5);
  // Back to the middle of the deal: seat 3's third card on its way.
  t.game_start = 1;
  for (Card& c : t.cards)
    if (c.card_position == kStack) c.card_position = kDeck;
  int moved = 0;
  for (int i = int(t.cards.size()) - 1; i >= 0 && moved < 6; --i) {
    const int p = t.cards[i].card_position;
    if (p == hand_of(2) || p == hand_of(3) || p == hand_of(4)) {
      t.cards[i].card_position = kDeck;
      ++moved;
    }
  }
  t.move_card_id = card_top(t, kDeck, false);
  t.cards[t.move_card_id].card_position = hand_of(3);
  t.move_card_op = kDeck;
  t.move_card_perc = 60;
  shot("dealing_800x480");

  t.move_card_id = t.move_card_op = -1;
  t.shuffle_cards = 1;
  t.shuffle_perc = 35;
  shot("shuffling_800x480");
}

TEST_F(Shot, FiveSeatsInPortrait) {
  open(540, 960, 11);
  Gameplay& t = deal(MatchKind::custom, 5, 8);
  EXPECT_EQ(t.player_count, 5);
  t.current_player = 4;
  shot("five_seats_540x960");
}

TEST_F(Shot, SmallestWindowWithALiftedCard) {
  open(320, 480, 3);
  Gameplay& t = deal(MatchKind::quick, 4, 7);
  t.current_player = 1;
  pointer(320 / 2.0, 480 - 0.6 * 64);  // seat 1's middle card rises
  shot("lifted_card_320x480");
  EXPECT_TRUE(draw().save_image_png(g().window->sprite_cards,
                                    testing::build_dir() + "/screenshots/atlas_320x480.png"));
}

TEST_F(Shot, PenaltySuitChooserAndScoreBoard) {
  open(960, 540, 9);
  Gameplay& t = deal(MatchKind::quick, 4, 6);
  // A joker on the stack and five cards to draw.
  t.cards.push_back(create_card(kRedJoker, kJoker, kStack));
  t.grab_cards = 5;
  t.current_player = 1;
  shot("penalty_960x540");

  // A jack laid: seat 1 chooses, the pointer over the diamonds.
  t.grab_cards = 0;
  t.cards.push_back(create_card(kHearts, kJack, kStack));
  t.choose_colour = 1;
  pointer(0.285 * 960 + 0.15 * 960, 270);
  shot("suit_chooser_960x540");

  // The deal won: the board two seconds in, its fireworks bursting.
  t.choose_colour = 0;
  name_seats(g(), {"You", "Anna", "Bram", "Cor"});
  end_deal(g(), {0, 14, 27, 45});
  t.cheat = 1;  // every hand face up, as at the end of a real deal
  gamecontrol_begin_step(g());
  ASSERT_TRUE(g().score_board);
  ScoreBoard& b = *g().score_board;
  EXPECT_EQ(b.win, 1);
  b.alt_text = "FINAL SCORE";  // as the last deal of a longer match shows
  b.time = 130;
  b.zub1_scale = b.zub2_scale = 0.95;
  fireworks_->firework(0.3 * 960, 0.2 * 540, {255, 0, 0});
  age_fireworks(12);
  fireworks_->firework(0.65 * 960, 0.15 * 540, {0, 255, 255});
  age_fireworks(5);
  fireworks_->firework(0.5 * 960, 0.3 * 540, {255, 255, 0});
  age_fireworks(2);
  shot("score_board_win_960x540");
}

using Size2 = std::pair<int, int>;

// Every banner and the suit chooser at the window sizes a player may have, with a "#" in a
// name: each is meant to stay clear of the piles and the names to stay legible.
struct SizeCase {
  int w, h, players;
};

class ShotAtSize : public Shot, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ShotAtSize, ChooserShuffleAndMessage) {
  const SizeCase c = GetParam();
  open(c.w, c.h, 5);
  const MatchKind kind = c.players == 4 ? MatchKind::quick : MatchKind::custom;
  Gameplay& t = deal(kind, c.players, 6);
  name_seats(g(), {"Jo#Ann", "Anna", "Bram", "Cor#2", "Dirk"});
  const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
  t.current_player = 1;
  t.choose_colour = 1;
  t.shuffle_cards = 1;
  t.shuffle_perc = 45;
  shot("chooser_" + size);

  t.choose_colour = 0;
  t.shuffle_cards = 0;
  t.current_player = 2;
  t.game_direction = -1;
  t.message_text = "Game loaded...";
  t.message_timeout = 40;
  shot("message_" + size);
  EXPECT_EQ(t.player_count, c.players);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShotAtSize,
                         ::testing::Values(SizeCase{320, 480, 4}, SizeCase{800, 480, 3},
                                           SizeCase{960, 540, 5}, SizeCase{1920, 1080, 4},
                                           SizeCase{4000, 300, 5}, SizeCase{200, 1500, 3}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// The menu's pages that guide the player, at the window sizes a player may have: the kinds of
// match, the settings with the sound switch over the falling cards, a page of house rules
// with one off and two on and the pointer on one, and the in-game menu over the dimmed table.
class MenuShotAtSize : public Shot, public ::testing::WithParamInterface<Size2> {};

TEST_P(MenuShotAtSize, GuidingPages) {
  const auto [w, h] = GetParam();
  open(w, h, 4);
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  Window& win = *g().window;
  win.house_rules.rule_king = 1;
  win.house_rules.rule_jack_anything = 1;
  Menu& m = create_menu(g());
  frames(100);  // the title and the falling cards in place
  const auto page_shot = [&](int page, const std::string& name) {
    m.menu_id = m.menu_goto_id = page;
    m.menu_fade_in_perc = 100;
    shot(name + "_" + size);
  };
  page_shot(kPlayPage, "menu_play");
  page_shot(kSettingsPage, "menu_settings");
  const MenuPoint third = menu_target_centre(metrics(g()), 3);
  pointer(third.x, third.y);
  page_shot(kRulesPage, "menu_rules");
  EXPECT_EQ(menu_about_toggle(g()), 2);
  pointer(0, 0);

  deal(MatchKind::quick, 4, 6).current_player = 1;
  Menu& in_game = open_in_game_menu(g());
  in_game.menu_fade_in_perc = 100;
  shot("menu_in_game_" + size);
  EXPECT_EQ(g().menu->in_game, 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuShotAtSize,
                         ::testing::Values(Size2{320, 480}, Size2{360, 640}, Size2{800, 480},
                                           Size2{960, 540}, Size2{1280, 720}, Size2{1920, 1080},
                                           Size2{2560, 1440}, Size2{400, 3000}, Size2{3000, 400}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace pesten::testing
