// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/table_cases.h"

#include "frame/screens.h"
#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/score_board_timing.h"
#include "match/start_match.h"
#include "menu/menu.h"
#include "menu/menu_pages.h"
#include "support/match_setup.h"
#include "table/table_cards.h"
#include "table/table_pile.h"
#include "table/table_signs.h"

namespace pesten::testing {
namespace {

const std::vector<std::string> kNames = {"You", "Wilhelmina", "Bartholomeus", "Cornelia",
                                         "Dirk-Jan"};

Gameplay& named_deal(Game& g, MatchKind kind, int players, int cards, int rounds = 1) {
  Gameplay& t = deal_now(g, kind, players, cards, rounds);
  name_seats(g, kNames);
  return t;
}

void banner(Game& g, int players) {
  Gameplay& t = named_deal(g, players == 4 ? MatchKind::quick : MatchKind::custom, players, 7);
  t.current_player = 3;
  t.message_text = "Skip a turn...";
  t.message_timeout = 40;
}

// A deal ended with seat 1 lowest, its hands face up, the board past its opening.
void board(Game& g, const Frames& frames, MatchKind kind, int players, int rounds, int round) {
  named_deal(g, kind, players, 5, rounds);
  g.gamecontrol->game_round_current = round;
  std::vector<int> points = {3, 42, 17, 88, 25};
  points.resize(std::size_t(players));
  end_deal(g, points);
  g.gameplay->cheat = 1;  // every hand face up, as at the end of a real deal
  frames(1);
  if (!g.score_board) return;
  g.score_board->time = kBoardDismissTime + 30;
  g.score_board->zub1_scale = g.score_board->zub2_scale = 0.95;  // the artworks popped
}

int statistics_page() {
  for (int page = 0; page < page_count(); ++page)
    for (int code : {1, 2, 3})
      if (menu_entry(page, code).action == MenuAction::figures) return page;
  return 0;
}

}  // namespace

Gameplay& deal_now(Game& g, MatchKind kind, int players, int cards, int rounds) {
  start_match(g, kind, players, rounds);
  gamecontrol_begin_step(g);
  Gameplay& t = *g.gameplay;
  t.shuffle_cards = 0;
  t.shuffle_perc = 0;
  t.game_cards = cards;
  while (t.game_start) {
    deal_step(g);
    // Each card lands at once, and with it the signs it held.
    t.move_card_id = t.move_card_op = -1;
    release_signs(t);
  }
  t.move_card_perc = 0;
  return t;
}

const std::vector<TableCase>& table_cases() {
  static const std::vector<TableCase> kCases = {
      {"banner_4_seats", [](Game& g, const Frames&) { banner(g, 4); }},
      {"banner_5_seats", [](Game& g, const Frames&) { banner(g, 5); }},
      {"shuffle",
       [](Game& g, const Frames&) {
         Gameplay& t = named_deal(g, MatchKind::quick, 4, 7);
         t.shuffle_cards = 1;
         t.shuffle_perc = 45;
       }},
      {"suit_chooser",
       [](Game& g, const Frames&) {
         Gameplay& t = named_deal(g, MatchKind::custom, 5, 7);
         t.cards.push_back(create_card(kHearts, kJack, kStack));
         t.current_player = 1;
         t.choose_colour = 1;
       }},
      {"score_board_round_2_of_3",
       [](Game& g, const Frames& f) { board(g, f, MatchKind::custom, 5, 3, 2); }},
      {"score_board_you_win",
       [](Game& g, const Frames& f) { board(g, f, MatchKind::custom, 5, 3, 3); }},
      {"score_board_quick_game",
       [](Game& g, const Frames& f) { board(g, f, MatchKind::quick, 4, 1, 1); }},
      {"rules",
       [](Game& g, const Frames& frames) {
         open_manual(g);
         frames(40);
       }},
      {"statistics",
       [](Game& g, const Frames& frames) {
         open_main_menu(g);
         frames(160);  // the title has come in
         g.menu->menu_id = g.menu->menu_goto_id = statistics_page();
         frames(40);
       }},
      {"in_game_menu",
       [](Game& g, const Frames& frames) {
         named_deal(g, MatchKind::quick, 4, 7);
         open_in_game_menu(g);
         frames(40);
       }},
      {"hand_of_50",
       [](Game& g, const Frames&) {
         Gameplay& t = named_deal(g, MatchKind::quick, 4, 1);
         int given = card_count(t, hand_of(1));
         for (Card& c : t.cards)
           if (c.card_position == kDeck && given < 50) c.card_position = hand_of(1), ++given;
         t.current_player = 2;
       }},
      {"last_card_button",
       [](Game& g, const Frames& frames) {
         Gameplay& t = named_deal(g, MatchKind::quick, 4, 2);
         t.rules.rule_last_card = 1;
         t.current_player = 1;
         frames(120);  // the deal's sounds end: seat 1 may act
       }},
      {"store_app_bar",
       [](Game& g, const Frames& frames) {
         named_deal(g, MatchKind::quick, 4, 7);
         g.input.right_pressed = true;  // as a long press shows it
         frames(30);
       },
       PlatformKind::store},
  };
  return kCases;
}

const std::vector<WindowSize>& table_sizes() {
  static const std::vector<WindowSize> kSizes = {{320, 480},   {360, 640},  {800, 480},
                                                 {960, 540},   {1280, 720}, {1920, 1080},
                                                 {2560, 1440}, {400, 3000}, {3000, 400}};
  return kSizes;
}

std::string size_name(WindowSize s) {
  return std::to_string(s.w) + "x" + std::to_string(s.h);
}

}  // namespace pesten::testing
