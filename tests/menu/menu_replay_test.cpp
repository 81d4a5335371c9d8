// SPDX-License-Identifier: GPL-3.0-or-later
// The real game, headless, driven through its menus by scripted input and the autopilot.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/ini_store.h"
#include "core/metrics.h"
#include "menu/menu_layout.h"
#include "support/build_paths.h"
#include "support/game_binary.h"
#include "table/savegame.h"

namespace pesten {
namespace {

using testing::GameBinary;
using testing::GameRun;

// A small window keeps the software renderer quick.
constexpr int kW = 480, kH = 270;
const std::vector<std::string> kSize = {"--size", "480x270"};

// "FRAME click X Y" on a menu target.
std::string click(long frame, int code) {
  const MenuPoint c = menu_target_centre(metrics_for(kW, kH), code);
  char line[96];
  std::snprintf(line, sizeof line, "%ld click %.3f %.3f", frame, c.x, c.y);
  return line;
}

bool alive(const GameRun& r, const std::string& kind) {
  for (const auto& k : r.state["objects"])
    if (k == kind) return true;
  return false;
}

std::string kinds(const GameRun& r) {
  std::string s;
  for (const auto& k : r.state["objects"]) s += k.get<std::string>() + " ";
  return s;
}

// The last card of a quick deal: seat 1 holds the six of spades over the five.
void write_last_card_deal(const std::string& dir) {
  SavedDeal d;
  d.names = {"You", "Anna", "Bram", "Cor", "", ""};
  std::vector<Card> deck = build_deck();
  auto take = [&](int colour, int value, int position) {
    for (auto it = deck.begin(); it != deck.end(); ++it)
      if (it->card_colour == colour && it->card_value == value) {
        deck.erase(it);
        d.piles[position].push_back(create_card(colour, value, position));
        return;
      }
  };
  take(kSpades, 5, kStack);
  take(kSpades, 6, hand_of(1));
  for (int seat = 2; seat <= 4; ++seat)
    for (int v = 3; v <= 5; ++v) take(kHearts - (seat - 2), v + seat, hand_of(seat));
  for (Card c : deck) d.piles[kDeck].push_back(create_card(c.card_colour, c.card_value, kDeck));
  IniStore ini(dir + "/game.ini");
  ini.open();
  write_savegame(ini, d);
  ASSERT_TRUE(ini.close());
}

// A run of the game that must end well.
GameRun run(GameBinary& game, long frames, const std::vector<std::string>& replay,
            const std::vector<std::string>& options) {
  GameRun r = game.run(frames, replay, options);
  EXPECT_EQ(r.status, 0) << "the game exited badly";
  EXPECT_TRUE(r.state.is_object()) << "no state after the last frame";
  return r;
}

std::vector<std::string> with(std::vector<std::string> options,
                              std::initializer_list<std::string> more) {
  options.insert(options.end(), more);
  return options;
}

TEST(MenuReplay, QuickMatchFromTheMainMenuToTheBoardAndBack) {
  GameBinary game;
  // The main page takes releases from its 80th frame; the play page 20 frames after.
  const GameRun started = run(game, 140, {click(80, 1), click(110, 1)}, kSize);
  EXPECT_FALSE(alive(started, "menu")) << kinds(started);
  ASSERT_TRUE(alive(started, "gamecontrol")) << kinds(started);
  EXPECT_TRUE(alive(started, "gameplay"));
  const auto& control = started.state["gamecontrol"];
  EXPECT_EQ(control["game_mode"], 0);
  EXPECT_EQ(control["game_players"], 4);
  EXPECT_EQ(control["start_cards"], 5);
  EXPECT_EQ(control["game_round_total"], 1);

  // The deal's last card, played by the autopilot: the board, then the main menu, on which
  // the autopilot stays for its first 80 frames before it starts the next match.
  write_last_card_deal(game.data_dir());
  const GameRun board = run(game, 150, {}, with(kSize, {"--autoplay"}));
  EXPECT_TRUE(alive(board, "score_board")) << kinds(board);
  EXPECT_FALSE(alive(board, "menu"));
  EXPECT_EQ(game.ini().find("[savegame]"), std::string::npos);

  write_last_card_deal(game.data_dir());
  const GameRun menu = run(game, 300, {}, with(kSize, {"--autoplay"}));
  ASSERT_TRUE(alive(menu, "menu")) << kinds(menu);
  EXPECT_EQ(kinds(menu), "window menu ");
  EXPECT_EQ(menu.state["menu"]["menu_id"], 0);
  EXPECT_EQ(menu.state["menu"]["in_game"], 0);
}

TEST(MenuReplay, SimulatedMatchesStartFromTheMenu) {
  GameBinary game;
  const std::string out = game.data_dir() + "/simulate.json";
  const std::string command =
      std::string("'") + testing::game_binary_path() + "' --simulate 2 --seed 1 > '" + out + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(out);
  const auto line = nlohmann::json::parse(in, nullptr, false);
  EXPECT_EQ(line["matches"], 2);
  EXPECT_EQ(line["violations"], 0);
}

TEST(MenuReplay, BackspaceAndEndTheMatch) {
  GameBinary game;
  const GameRun playing = run(game, 400, {}, with(kSize, {"--match", "quick"}));
  ASSERT_TRUE(alive(playing, "gameplay")) << kinds(playing);
  ASSERT_NE(game.ini().find("[savegame]"), std::string::npos);

  // Resumed, Backspace opens the in-game menu, whose page opens over 10 frames.
  const GameRun ended = run(game, 60, {"20 key Backspace", click(40, 1)}, kSize);
  EXPECT_EQ(kinds(ended), "window menu ");
  EXPECT_EQ(ended.state["menu"]["menu_id"], 0);
  EXPECT_EQ(ended.state["menu"]["in_game"], 0);
  EXPECT_EQ(game.ini().find("[savegame]"), std::string::npos);

  const GameRun restarted = run(game, 2, {}, kSize);
  EXPECT_EQ(kinds(restarted), "window menu ");
}

TEST(MenuReplay, SettingsChosenInTheMenuSurviveARestart) {
  GameBinary game;
  const GameRun chosen = run(game, 300,
                             {
                                 click(80, 2),       // settings
                                 click(110, 1),      // backgrounds 0, 1, 2
                                 click(140, 3),      // background 2, back to settings
                                 click(170, 2),      // card backs 0, 1, 2
                                 click(200, kNext),  // card backs 3, 4, random
                                 click(230, 2),      // card back 4, back to settings
                                 click(260, 3),      // the name
                                 "270 text anne-marie",
                             },
                             kSize);
  EXPECT_EQ(chosen.state["menu"]["menu_id"], 3);
  const std::string ini = game.ini();
  EXPECT_NE(ini.find("background=2"), std::string::npos) << ini;
  EXPECT_NE(ini.find("deck=4"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Anne-Marie"), std::string::npos) << ini;

  // A saved background fades in from background 0 at start.
  const GameRun restarted = run(game, 50, {}, kSize);
  const auto& window = restarted.state["window"];
  EXPECT_EQ(window["background"], 2);
  EXPECT_EQ(window["current_deck"], 4);
  EXPECT_EQ(window["player_name"], "Anne-Marie");
}

}  // namespace
}  // namespace pesten
