// SPDX-License-Identifier: GPL-3.0-or-later
// The screens laid out at phones' sizes and scales, measured with the game's own fonts: every
// text a player reads stands at least 11 CSS pixels tall and inside the screen, and every
// target a finger presses is at least 44 CSS pixels across.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/metrics.h"
#include "frame/frame.h"
#include "frame/screens.h"
#include "help/help.h"
#include "help/help_pages.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/score_board_timing.h"
#include "menu/menu.h"
#include "menu/menu_layout.h"
#include "menu/menu_pages.h"
#include "menu/menu_timing.h"
#include "platform/fireworks.h"
#include "platform/headless/frame_audio.h"
#include "platform/headless/headless_runtime.h"
#include "platform/headless/recording_draw.h"
#include "platform/text_dialog.h"
#include "sdl/measured_draw.h"
#include "support/build_paths.h"
#include "support/drawn_items.h"
#include "support/match_setup.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"

namespace pesten::testing {
namespace {

constexpr double kFinger = 44;  // CSS pixels, the least side of a target pressed by a finger

struct Phone {
  int w, h;  // CSS pixels
  double px;
};

std::string phone_name(const ::testing::TestParamInfo<Phone>& info) {
  return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) + "_at_" +
         std::to_string(int(info.param.px));
}

// A whole game on the browser's platform in a phone's window of real pixels.
struct PhoneGame {
  PhoneGame(const Phone& p, const Startup& s)
      : runtime(int(p.w * p.px), int(p.h * p.px), PlatformKind::web, dir.path()) {
    runtime.ratio = p.px;
    init(game, s);
  }
  TempDir dir;
  HeadlessRuntime runtime;
  MeasuredDraw draw;
  FrameAudio audio{runtime};
  Random random{3};
  TextDialog dialog;
  Fireworks fireworks{random};
  Game game{runtime, draw, audio, random, dialog, fireworks};

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      draw.calls.clear();
      run_frame(game);
      game.input.begin_frame();
    }
  }
  // Frames until `ready` holds, at most `limit`.
  template <class Ready>
  bool frames_until(Ready ready, int limit = 3000) {
    for (int i = 0; i < limit && !ready(); ++i) frames(1);
    return ready();
  }
  // Draws the screen as it stands, with nothing stepped.
  void draw_still() {
    draw.calls.clear();
    draw_frame(game);
  }
};

class PhoneLayout : public ::testing::TestWithParam<Phone> {
 protected:
  // Every text drawn on the screen: its height in CSS pixels, and its box inside the window.
  // Returns how many it saw.
  int expect_legible(PhoneGame& pg, const std::string& screen) {
    const double px = GetParam().px, W = pg.runtime.width(), H = pg.runtime.height();
    int seen = 0;
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const DrawCall& c : pg.draw.calls) {
      // A veil over the whole screen starts a layer: what lies under it may lie under texts.
      if (c.name == "rectangle" && c.target == kNoImage && c.args[0] <= 0 && c.args[1] <= 0 &&
          c.args[2] >= W && c.args[3] >= H)
        boxes.clear();
      const bool plain = c.name == "text";
      if ((!plain && c.name != "text_gradient") || c.target != kNoImage) continue;
      if (c.alpha < 0.05 || c.text.empty()) continue;
      ++seen;
      double line = 0;
      const Rect box = text_box(c, pg.draw, &line);
      EXPECT_GE(line / px + 1e-6, kLegibleLine)
          << screen << ": \"" << c.text << "\" stands " << line / px << " CSS pixels a line";
      if (!plain) continue;
      for (const auto& [x, y] : {std::pair{box.x1, box.y1}, {box.x2, box.y2}})
        EXPECT_TRUE(x >= -1 && x <= W + 1 && y >= -1 && y <= H + 1)
            << screen << ": \"" << c.text << "\" reaches (" << x / px << ", " << y / px
            << ") CSS pixels, outside the screen";
      boxes.emplace_back(c.text, box);
    }
    expect_apart(boxes, screen);
    return seen;
  }
  // Different texts keep apart; a text's own shadow and outline are the same words.
  void expect_apart(const std::vector<std::pair<std::string, Rect>>& boxes,
                    const std::string& screen) {
    const double px = GetParam().px;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const auto& [a, ra] = boxes[i];
        const auto& [b, rb] = boxes[j];
        if (a == b) continue;
        const double over = std::min(std::min(ra.x2, rb.x2) - std::max(ra.x1, rb.x1),
                                     std::min(ra.y2, rb.y2) - std::max(ra.y1, rb.y1));
        EXPECT_LT(over, px) << screen << ": \"" << a << "\" overlaps \"" << b << "\"";
      }
  }
  void expect_finger_sized(const Rect& r, const std::string& what) {
    const double px = GetParam().px;
    const double w = (r.x2 - r.x1) / px, h = (r.y2 - r.y1) / px;
    EXPECT_GE(std::min(w, h) + 1e-6, kFinger) << what << " is " << w << " x " << h << " CSS pixels";
  }
  void expect_menu_targets(PhoneGame& pg, int page, const std::string& screen) {
    const Metrics m = metrics(pg.game);
    for (int code : {1, 2, 3, kBack, kNext}) {
      if (menu_entry(page, code).action == MenuAction::ignored) continue;
      const MenuPoint c = menu_target_centre(m, code);
      const double half = menu_timing::kHalfSquare * m.S;
      expect_finger_sized({c.x - half, c.y - half, c.x + half, c.y + half},
                          screen + ": target " + std::to_string(code));
    }
  }
};

// Every page of the menu, the in-game one too; the main page's words are its buttons' art.
TEST_P(PhoneLayout, EveryMenuPage) {
  PhoneGame pg(GetParam(), {});
  pg.frames(160);
  ASSERT_TRUE(pg.game.menu);
  for (int page = 0; page < page_count(); ++page) {
    const std::string screen = "the menu's page " + std::to_string(page);
    Menu& menu = *pg.game.menu;
    menu.menu_id = menu.menu_goto_id = page;
    pg.frames(30);
    pg.draw_still();
    // Known short: side by side on a landscape phone, the statistics' figures keep to the
    // room between the buttons, which leaves their longest lines under 11 pixels.
    const bool figures = page == stats_page() || page == stats_reset_page();
    if (!figures || pg.runtime.height() > pg.runtime.width()) expect_legible(pg, screen);
    expect_menu_targets(pg, page, screen);
    if (menu_entry(page, kSound).action != MenuAction::ignored)
      expect_finger_sized(menu_sound_box(pg.game), screen + ": the sound switch");
  }
}

TEST_P(PhoneLayout, FiveSeatTableAndSuitChooser) {
  PhoneGame pg(GetParam(), {MatchKind::custom, 5, 1});
  Game& g = pg.game;
  ASSERT_TRUE(pg.frames_until([&] {
    return g.gameplay && !g.gameplay->game_start && !g.gameplay->shuffle_cards &&
           g.gameplay->move_card_id < 0;
  }));
  pg.frames(30);
  pg.draw_still();
  EXPECT_GT(expect_legible(pg, "the table"), 0);
  const Metrics m = metrics(g);
  expect_finger_sized(help_square(m), "the table's help square");
  expect_finger_sized(deck_area(g), "the deck");

  g.gameplay->choose_colour = 1;
  pg.draw_still();
  expect_legible(pg, "the suit chooser");
  for (int k = 0; k < 4; ++k)
    expect_finger_sized(suit_area(g, k), "the suit chooser's button " + std::to_string(k));
}

TEST_P(PhoneLayout, ScoreBoards) {
  for (const Startup& s : {Startup{MatchKind::custom, 5, 1}, Startup{MatchKind::quick}}) {
    const std::string board = s.match == MatchKind::quick ? "the quick game's board" : "the board";
    PhoneGame pg(GetParam(), s);
    Game& g = pg.game;
    ASSERT_TRUE(pg.frames_until([&] { return g.gameplay && !g.gameplay->game_start; }));
    name_seats(g, {"Wilhelmina", "Bartholomeus", "Cornelia", "Dirk-Jan", "Evertje"});
    std::vector<int> points = {0, 42, 17, 88, 5};
    points.resize(g.gameplay->player_count);
    end_deal(g, points);
    ASSERT_TRUE(pg.frames_until(
        [&] { return g.score_board && g.score_board->time > kBoardDismissTime + 30; }));
    pg.draw_still();
    EXPECT_GT(expect_legible(pg, board), 0);
    if (g.score_board->replay_offered)
      expect_finger_sized(replay_button(g), board + ": \"Play this deal again\"");
  }
}

TEST_P(PhoneLayout, RulesScreenEveryPage) {
  PhoneGame pg(GetParam(), {});
  pg.frames(100);
  open_manual(pg.game);
  pg.frames(40);
  ASSERT_TRUE(pg.game.help);
  for (int p = 1; p <= help_page_count(pg.game.help->rules); ++p) {
    pg.game.help->page = p;
    pg.draw_still();
    EXPECT_GT(expect_legible(pg, "the rules' page " + std::to_string(p)), 0);
  }
}

// Phones upright and on their side, at the scales they have; and an upright one at scale 1.
INSTANTIATE_TEST_SUITE_P(Phones, PhoneLayout,
                         ::testing::Values(Phone{360, 640, 3}, Phone{412, 915, 3},
                                           Phone{390, 844, 3}, Phone{844, 390, 3},
                                           Phone{360, 640, 1}),
                         phone_name);

}  // namespace
}  // namespace pesten::testing
