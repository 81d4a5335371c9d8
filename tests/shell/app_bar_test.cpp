// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/app_bar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "frame/screens.h"
#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "menu/menu.h"
#include "support/store_layers.h"
#include "table/gameplay.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::bar_button;
using testing::bar_labels;
using testing::click;
using testing::click_bar_button;
using testing::right_click;
using testing::TestGame;

// The platform kind has to be set before init runs, because init already builds the bar for the
// store.
struct StoreGame : TestGame {
  StoreGame() : TestGame(800, 480, PlatformKind::store) { init(game); }
};

struct Expected {
  std::string icon, label, section, tooltip;
  LayerAction action;
};

// The ASSERT on a null button ends only this helper, which keeps the field checks from reading
// through it; the calling test goes on. The action is compared, not run.
void expect_button(const AppBarButton* b, const Expected& e) {
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->icon, e.icon);
  EXPECT_EQ(b->label, e.label);
  EXPECT_EQ(b->section, e.section);
  EXPECT_EQ(b->tooltip, e.tooltip);
  EXPECT_EQ(b->action, e.action);
}

// The label names the present state and the tooltip what a click will change. Both looks carry the
// same action, so one button serves as the toggle.
const Expected kVolume{"volume", "Sound enabled", "global", "Click to disable all sounds",
                       audio_toggle_mute};
const Expected kMute{"mute", "Sound disabled", "global", "Click to enable all sounds",
                     audio_toggle_mute};
const Expected kHelp{"help", "Help", "global", "Show the game manual", open_manual};
const Expected kHome{"home", "Home", "selection", "Return to the main menu", return_home};

// Home belongs to a table without a score board: a table alone gives three buttons, while a board,
// with or without a table, gives two. The sound button follows audio_muted alone.
TEST(AppBar, ButtonsFollowTheSoundAndTheTableAtEachRebuild) {
  struct Case {
    bool muted, table, board;
    bool home;
  };
  for (const Case c : {Case{false, false, false, false}, Case{true, false, false, false},
                       Case{false, true, false, true}, Case{true, true, false, true},
                       Case{false, true, true, false}, Case{false, false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.muted << c.table << c.board);
    StoreGame t;
    Game& g = t.game;
    g.window->audio_muted = c.muted;
    if (c.table) create_gameplay(g);
    if (c.board) create_score_board(g);
    // init has already built two buttons, so this is a second build. If it did not remove the old
    // ones, the case with Home would end with 2 + 3 = 5 buttons instead of 3.
    win8_init_app_bar(g);
    expect_button(bar_button(g, 0), c.muted ? kMute : kVolume);
    expect_button(bar_button(g, 1), kHelp);
    if (c.home)
      expect_button(bar_button(g, 2), kHome);
    else
      EXPECT_EQ(g.window->ab_element[2], std::nullopt);
    EXPECT_EQ(g.layers.app_bar.buttons().size(), c.home ? 3u : 2u) << "old buttons are removed";
  }
}

// The bar is a snapshot of the state at its last rebuild, and running frames does not refresh it.
// Code that changes what the buttons depend on has to rebuild the bar itself.
TEST(AppBar, OnlyTheListedCallsRebuildIt) {
  StoreGame t;
  Game& g = t.game;
  create_gameplay(g);
  win8_init_app_bar(g);
  ASSERT_EQ(bar_labels(g).size(), 3u);
  // The table going away leaves its Home button until the next rebuild.
  g.destroy(g.gameplay);
  t.frames(3);
  EXPECT_EQ(bar_labels(g), (std::vector<std::string>{"Sound enabled", "Help", "Home"}));
}

// Even a direct call of win8_init_app_bar must do nothing here, and neither a right click nor F2
// may open a store layer. The search charm stays on, whereas init switches it off for the store.
TEST(AppBar, NothingOfTheStoreOnTheOtherPlatforms) {
  for (PlatformKind kind : {PlatformKind::desktop, PlatformKind::android, PlatformKind::phone}) {
    TestGame t(800, 480, kind);
    init(t.game);
    create_gameplay(t.game);
    win8_init_app_bar(t.game);
    EXPECT_FALSE(t.game.layers.app_bar.enabled());
    EXPECT_TRUE(t.game.layers.app_bar.buttons().empty());
    EXPECT_TRUE(t.game.layers.settings.entries.empty());
    EXPECT_TRUE(t.game.layers.search_charm);
    for (const auto& slot : t.game.window->ab_element) EXPECT_EQ(slot, std::nullopt);
    right_click(t);
    t.key(Key::f2);
    t.frame();
    EXPECT_FALSE(t.game.layers.app_bar.shown());
    EXPECT_FALSE(t.game.layers.settings.open);
    // The bar draws one circle for each button, so a frame without circles shows no bar.
    EXPECT_TRUE(t.draw.calls.empty() || t.draw.named("circle").empty());
  }
}

TEST(AppBar, SearchIsOffAndTheBarIsOnButHiddenAtStart) {
  StoreGame t;
  EXPECT_FALSE(t.game.layers.search_charm);
  EXPECT_TRUE(t.game.layers.app_bar.enabled());
  EXPECT_FALSE(t.game.layers.app_bar.shown());
  EXPECT_EQ(bar_labels(t.game), (std::vector<std::string>{"Sound enabled", "Help"}));
}

// Each label stays inside its button, also the long "Sound disabled" in a phone's window.
TEST(AppBar, LabelsFitTheirButtonsAtEverySize) {
  const int sizes[][2] = {{320, 480}, {800, 480}, {1920, 1080}, {4000, 300}, {200, 1500}};
  for (const auto& size : sizes) {
    TestGame t(size[0], size[1], PlatformKind::store);
    init(t.game);
    // The width has to be set before the right click, whose frame lays out and draws the labels
    // that are measured below.
    t.draw.char_width = 20;  // about the real font's letters
    t.game.window->audio_muted = 1;
    win8_init_app_bar(t.game);
    right_click(t);
    ASSERT_TRUE(t.game.layers.app_bar.shown());
    const Metrics m = metrics(t.game);
    const auto boxes = app_bar_layout(t.game.layers.app_bar, m);
    // Counts the labels found in their own boxes. Without it the test would pass when no label was
    // drawn at all, since the loops would then check nothing.
    int fitted = 0;
    for (const DrawCall& c : t.draw.named("text")) {
      for (const ButtonBox& b : boxes) {
        const AppBarButton& button = *t.game.layers.app_bar.find(b.handle);
        std::string shown = c.text;
        // A drawn label can hold '#' where the button's label has a space, so the two are made
        // alike before they are compared.
        std::replace(shown.begin(), shown.end(), '#', ' ');
        if (shown != button.label || !b.box.contains(c.args[0], c.args[1])) continue;
        ++fitted;
        // A label is centred on args[0] and runs down from args[1], with its size scaled by
        // args[2] across and args[3] down. A text 100 wide at scale 0.5 therefore reaches 25 to
        // each side.
        const double half = t.draw.string_width(c.text) * c.args[2] / 2;
        EXPECT_GE(c.args[0] - half, b.box.x1) << button.label << " at " << size[0];
        EXPECT_LE(c.args[0] + half, b.box.x2) << button.label << " at " << size[0];
        EXPECT_LE(c.args[1] + t.draw.string_height(c.text) * c.args[3], b.box.y2 + 1e-9)
            << button.label << " at " << size[0];
      }
    }
    EXPECT_EQ(fitted, static_cast<int>(boxes.size())) << size[0];
  }
}

// On a small or a very flat window the bar grows rather than shrink its labels: each line
// stands a legible height, on the screen, and no two buttons share a pixel.
TEST(AppBar, LabelsStayLegibleOnSmallWindows) {
  const int sizes[][2] = {{320, 480}, {360, 640}, {400, 3000}, {3000, 400}, {200, 1500}};
  for (const auto& size : sizes) {
    TestGame t(size[0], size[1], PlatformKind::store);
    init(t.game);
    t.draw.char_width = 20;  // about the real font's letters
    t.game.window->audio_muted = 1;
    win8_init_app_bar(t.game);
    right_click(t);
    ASSERT_TRUE(t.game.layers.app_bar.shown());
    const Metrics m = metrics(t.game);
    int labels = 0;
    for (const DrawCall& c : t.draw.named("text")) {
      std::string shown = c.text;
      std::replace(shown.begin(), shown.end(), '#', ' ');
      const auto labelled = bar_labels(t.game);
      // Other texts, such as the "?" drawn for the Help button, are no labels and need not meet
      // the legible height.
      if (std::find(labelled.begin(), labelled.end(), shown) == labelled.end()) continue;
      ++labels;
      // The height of a single line is measured, not that of the whole text, so a label cannot
      // pass by being broken over several lines.
      EXPECT_GE(t.draw.line_height * c.args[3], kLegibleLine * m.px - 1e-9)
          << shown << " at " << size[0] << "x" << size[1];
      const double half = t.draw.string_width(c.text) * c.args[2] / 2;
      EXPECT_GE(c.args[0] - half, 0) << shown << " at " << size[0];
      EXPECT_LE(c.args[0] + half, m.W) << shown << " at " << size[0];
      EXPECT_LE(c.args[1] + t.draw.string_height(c.text) * c.args[3], m.H) << shown;
    }
    EXPECT_EQ(labels, static_cast<int>(t.game.layers.app_bar.buttons().size())) << size[0];
    const auto boxes = app_bar_layout(t.game.layers.app_bar, m);
    // Each pair is tested once. The comparisons are strict, so two boxes that share an edge
    // coordinate count as overlapping.
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_TRUE(boxes[i].box.x2 < boxes[j].box.x1 || boxes[j].box.x2 < boxes[i].box.x1)
            << "buttons " << i << " and " << j << " at " << size[0];
  }
}

TEST(AppBar, ARightClickShowsAndHidesIt) {
  StoreGame t;
  right_click(t);
  EXPECT_TRUE(t.game.layers.app_bar.shown());
  // Drawn last in the frame, above everything else.
  ASSERT_FALSE(t.draw.named("text").empty());
  EXPECT_EQ(t.draw.named("text").back().text, "Help");
  // Along the bottom edge, with its labels.
  t.draw.calls.clear();
  // Only the layers are drawn into the emptied list, so the texts below are the bar's alone, in
  // drawing order. The "?" comes from the Help button, ahead of its label.
  layers_draw(t.game);
  std::vector<std::string> texts;
  for (const auto& c : t.draw.named("text")) texts.push_back(c.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Sound enabled", "?", "Help"}));
  const auto circles = t.draw.named("circle");
  ASSERT_EQ(circles.size(), 2u);
  // The circles must lie in the bottom fifth of the window, below y = 384.
  for (const auto& c : circles) EXPECT_GT(c.args[1], 480 * 0.8);
  right_click(t);
  EXPECT_FALSE(t.game.layers.app_bar.shown());
}

TEST(AppBar, ALongPressShowsItAndAMovingPressDoesNot) {
  StoreGame t;
  t.press(400, 200);
  t.frame();
  // The press takes frame 0 and these are frames 1 to 29, the last ones without the bar; the next
  // frame, 30, opens it.
  t.frames(29);
  EXPECT_FALSE(t.game.layers.app_bar.shown());
  t.frame();
  EXPECT_TRUE(t.game.layers.app_bar.shown());
  // Its release belongs to the bar, not to the game.
  t.release(400, 200);
  run_frame(t.game);
  EXPECT_FALSE(t.game.input.released);
  t.game.input.begin_frame();
  EXPECT_TRUE(t.game.layers.app_bar.shown());

  StoreGame u;
  u.press(400, 200);
  u.frame();
  for (int i = 0; i < 40; ++i) {
    u.game.input.pointer_x += 2;  // a drag, not a long press
    u.frame();
  }
  EXPECT_FALSE(u.game.layers.app_bar.shown());
}

// On the store a press is held back until it is known to be no long press. A tap reaches the game
// on its release, with pressed and released in the same frame, and a long press never does. A drag
// is handed over while still held: at 2 pixels a frame, 12 pixels in frame 6 are not enough, but
// 14 in frame 7 are.
TEST(AppBar, TheGameIsHandedAPressOnlyOnceItIsNoLongPress) {
  struct Case {
    const char* what;
    int held;      // frames from the press to the release (or to the last frame)
    double drift;  // pixels the pointer moves each frame
    bool release;
    int pressed_at;  // the frame in which the game sees the press; -1 never
    bool bar;
  };
  // The slow tap ends in frame 29, the last one before the bar would open, and so still counts as
  // a tap. One frame more and the game would see nothing of it.
  const Case cases[] = {
      {"a tap", 5, 0, true, 5, false},          {"a slow tap", 29, 0, true, 29, false},
      {"a long press", 40, 0, false, -1, true}, {"a long press let go", 40, 0, true, -1, true},
      {"a drag", 20, 2, false, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreGame t;
    t.press(400, 200);
    int pressed_at = -1, released_at = -1;
    // The order within a frame matters: the pointer moves, the release is put in, the frame runs,
    // the flags are read, and only then does begin_frame start the next frame's input.
    for (int f = 0; f <= c.held; ++f) {
      if (f > 0) t.game.input.pointer_x += c.drift;
      if (f == c.held && c.release) t.release(t.game.input.pointer_x, 200);
      run_frame(t.game);
      if (t.game.input.pressed) {
        EXPECT_EQ(pressed_at, -1) << "pressed twice";
        pressed_at = f;
      }
      if (t.game.input.released) released_at = f;
      t.game.input.begin_frame();
    }
    EXPECT_EQ(pressed_at, c.pressed_at);
    // A release reaches the game only if its press did; otherwise the game would see a release
    // without a press.
    EXPECT_EQ(released_at, c.release && c.pressed_at != -1 ? c.held : -1);
    EXPECT_EQ(t.game.layers.app_bar.shown(), c.bar);
  }
}

TEST(AppBar, APressBesideTheOpenBarClosesItAndGoesNoFurther) {
  StoreGame t;
  right_click(t);
  t.press(400, 100);
  run_frame(t.game);
  EXPECT_FALSE(t.game.input.pressed);
  EXPECT_FALSE(t.game.layers.app_bar.shown());
  t.game.input.begin_frame();
  // The bar is closed by now, yet this release still belongs to the press that closed it and has
  // to be swallowed as well.
  t.release(400, 100);
  run_frame(t.game);
  EXPECT_FALSE(t.game.input.released);
}

TEST(AppBar, ButtonClicksActAndDoNotReachTheGame) {
  StoreGame t;
  right_click(t);
  // The boxes come in button order, so index 1 is Help, after the sound button at 0. The position
  // is taken from the layout in use, not written out as numbers.
  const ButtonBox help = app_bar_layout(t.game.layers.app_bar, metrics(t.game))[1];
  const double x = (help.box.x1 + help.box.x2) / 2, y = (help.box.y1 + help.box.y2) / 2;
  t.press(x, y);
  run_frame(t.game);
  EXPECT_FALSE(t.game.input.pressed);
  EXPECT_FALSE(t.game.input.held);
  EXPECT_FALSE(t.game.help) << "a button acts on its release";
  t.game.input.begin_frame();
  t.release(x, y);
  run_frame(t.game);
  EXPECT_FALSE(t.game.input.released);
  EXPECT_TRUE(t.game.help);
  EXPECT_FALSE(t.game.layers.app_bar.shown()) << "Help closes the bar";
}

// Press and release must fall on the same button. Pressed on Help and let go on the sound button,
// neither acts: no help opens and the sound stays on.
TEST(AppBar, APressMovedOffItsButtonDoesNothing) {
  StoreGame t;
  right_click(t);
  const auto boxes = app_bar_layout(t.game.layers.app_bar, metrics(t.game));
  t.press(boxes[1].box.x1 + 2, boxes[1].box.y1 + 2);
  t.frame();
  t.release(boxes[0].box.x1 + 2, boxes[0].box.y1 + 2);
  t.frame();
  EXPECT_FALSE(t.game.help);
  EXPECT_EQ(t.game.window->audio_muted, 0);
}

TEST(AppBar, SoundButtonTwiceRestoresTheVolumeAndTheFirstLook) {
  StoreGame t;
  click_bar_button(t, 0);
  EXPECT_EQ(t.game.window->audio_muted, 1);
  EXPECT_EQ(t.audio.volume(), 0);
  // The test does not rebuild the bar itself, so the new look shows that the toggle's action does
  // it.
  expect_button(bar_button(t.game, 0), kMute);
  EXPECT_TRUE(t.game.layers.app_bar.shown()) << "the bar stays open to show the new state";
  click_bar_button(t, 0);
  EXPECT_EQ(t.game.window->audio_muted, 0);
  EXPECT_EQ(t.audio.volume(), 1);
  expect_button(bar_button(t.game, 0), kVolume);
  EXPECT_EQ(bar_labels(t.game), (std::vector<std::string>{"Sound enabled", "Help"}));
}

TEST(AppBar, TheMuteSurvivesARestart) {
  TestGame first(800, 480, PlatformKind::store);
  init(first.game);
  // No frame runs between the toggle and the reading of the file, so the setting must have been
  // written at once.
  audio_toggle_mute(first.game);
  ASSERT_EQ(first.game.window->audio_muted, 1);
  // The next run, on the same data folder.
  TestGame second(800, 480, PlatformKind::store);
  // The saved file has to be in place before init, which reads the mute from it and builds the
  // first bar to match.
  second.write_ini(first.read_ini());
  init(second.game);
  EXPECT_EQ(second.game.window->audio_muted, 1);
  EXPECT_EQ(second.audio.volume(), 0);
  expect_button(bar_button(second.game, 0), kMute);
}

TEST(AppBar, HelpKeepsAnOpenRulesScreenOnItsPage) {
  StoreGame t;
  // The page is set to one that a newly made screen would not be expected to show. The address and
  // the page together prove that open_manual kept the screen instead of replacing it.
  Help& h = create_help(t.game);
  h.page = 5;
  open_manual(t.game);
  EXPECT_EQ(t.game.help.get(), &h);
  EXPECT_EQ(h.page, 5);
}

TEST(ReturnHome, LeavesOnlyANewMainMenuAndKeepsTheSavegame) {
  StoreGame t;
  Game& g = t.game;
  t.write_ini("[savegame]\nplayer_count=4\n");
  g.ini.open();
  create_gamecontrol(g);
  create_gameplay(g);
  create_score_board(g);
  create_help(g);
  g.destroy(g.menu);
  // A menu opened over the table has in_game set, so the 0 checked below can only come from a new
  // main menu.
  create_menu(g).in_game = 1;
  // Kept only to compare addresses; it must not be read through after return_home, which replaces
  // the menu.
  Menu* old_menu = g.menu.get();
  return_home(g);
  EXPECT_FALSE(g.gameplay);
  EXPECT_FALSE(g.gamecontrol);
  EXPECT_FALSE(g.score_board);
  EXPECT_FALSE(g.help);
  ASSERT_TRUE(g.menu);
  EXPECT_NE(g.menu.get(), old_menu);
  EXPECT_EQ(g.menu->menu_id, 0);
  EXPECT_EQ(g.menu->in_game, 0);
  EXPECT_EQ(g.menu->time, 0);
  t.frame();
  // Leaving the match must not cost the player the saved game: the section is still in the file
  // after a further frame.
  EXPECT_NE(t.read_ini().find("[savegame]"), std::string::npos);
}

TEST(ReturnHome, FromTheBarInTheMenuGivesOneFreshMenu) {
  StoreGame t;
  Game& g = t.game;
  create_gameplay(g);
  win8_init_app_bar(g);
  g.destroy(g.gameplay);  // the bar still shows Home
  Menu* old_menu = g.menu.get();
  // Moves the old menu off page 0, so that the page checked at the end tells the new menu from
  // this one.
  g.menu->menu_id = g.menu->menu_goto_id = 3;
  click_bar_button(t, 2);
  ASSERT_TRUE(g.menu);
  EXPECT_NE(g.menu.get(), old_menu);
  EXPECT_EQ(g.menu->menu_id, 0);
}

}  // namespace
}  // namespace pesten
