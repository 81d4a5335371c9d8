// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/test_game.h"
#include "window/settings.h"
#include "window/window.h"

namespace pesten {
namespace {

// Checks how settings travel between the ini text and the window's fields, and how changes of
// background and card back run their course. create_window reads the ini, so a test writes its
// text before that call. After it, window_step wraps the custom counts and moves a fade on, while
// save_setting writes a chosen setting. Tests of a round trip pass the ini text of one game to a
// second one, and tests with several cases build a new game for each.
struct WindowTest : ::testing::Test {
  testing::TestGame t;
  Window& w() { return *t.game.window; }
  void start() { create_window(t.game); }
};

TEST_F(WindowTest, DefaultsOnAFreshDataFolder) {
  start();
  EXPECT_EQ(w().background, 0);
  // A missing key reads as background 0, which fades in over background 0 like any other.
  EXPECT_EQ(w().background_switch, 0);
  EXPECT_EQ(w().current_deck, 0);
  // The switch fields are optional: empty means that no change is under way, while a held 0 is a
  // change to design 0.
  EXPECT_FALSE(w().current_deck_switch);
  EXPECT_EQ(w().game_rounds, 1);
  EXPECT_EQ(w().game_players, 4);
  EXPECT_EQ(w().player_name, "You");
  EXPECT_EQ(w().sprite_cards, kNoImage);
  EXPECT_GE(t.runtime.resizes, 1);  // the view follows the window from the start
}

TEST_F(WindowTest, CustomCountsWrap) {
  start();
  std::vector<int> players, rounds;
  for (int i = 0; i < 4; ++i) {
    // The test raises the count past its end and window_step brings it back. Players start at 4,
    // so 5 stays and 6 becomes 2; rounds start at 1, and 4 becomes 1.
    ++w().game_players;
    window_step(t.game);
    players.push_back(w().game_players);
  }
  for (int i = 0; i < 3; ++i) {
    ++w().game_rounds;
    window_step(t.game);
    rounds.push_back(w().game_rounds);
  }
  EXPECT_EQ(players, (std::vector<int>{5, 2, 3, 4}));
  EXPECT_EQ(rounds, (std::vector<int>{2, 3, 1}));
}

TEST_F(WindowTest, BackgroundFadeCommitsOnFrame40AndSavesOnce) {
  struct Case {
    int fps, frames;
  };
  // 40 frames at 60 a second and 20 at 30 both last two thirds of a second: the fade follows time,
  // not the number of steps.
  for (Case c : {Case{60, 40}, Case{30, 20}}) {
    testing::TestGame g;
    g.runtime.set_frame_rate(c.fps);
    create_window(g.game);
    Window& win = *g.game.window;
    win.background_switch = 2;
    int writes = 0;
    // Taken before the first step, so that a write shows as a change of the text from one step to
    // the next.
    std::string last = g.read_ini();
    for (int i = 1; i <= c.frames; ++i) {
      window_step(g.game);
      const std::string now = g.read_ini();
      if (now != last) {
        ++writes;
        last = now;
      }
      // The change must still be pending after every step but the last, which is checked below the
      // loop.
      if (i < c.frames) {
        EXPECT_TRUE(win.background_switch) << "fps " << c.fps << " frame " << i;
      }
    }
    EXPECT_FALSE(win.background_switch) << c.fps;
    EXPECT_EQ(win.background, 2);
    EXPECT_EQ(win.background_switch_perc, 0);
    // Further steps after the commit must leave the ini alone.
    for (int i = 0; i < 10; ++i) window_step(g.game);
    EXPECT_EQ(g.read_ini(), last);
    EXPECT_EQ(writes, 1) << c.fps;
    EXPECT_NE(last.find("background=2"), std::string::npos);
  }
}

TEST_F(WindowTest, DeckFadeSavesRandomAsMinusOne) {
  start();
  w().deck_random = 1;
  random_deck(t.game);
  ASSERT_TRUE(w().current_deck_switch);
  // The window starts with card back 0, so a random pick has to be another one.
  EXPECT_NE(*w().current_deck_switch, 0);
  for (int i = 0; i < 40; ++i) window_step(t.game);
  // The ini gets -1 and not the design that was picked, so the choice stays random when it is
  // loaded.
  EXPECT_NE(t.read_ini().find("deck=-1"), std::string::npos);
}

TEST_F(WindowTest, RandomPicksNeverTheShownDesignAndOnlyWhenRandom) {
  start();
  w().background = 3;
  // start() leaves a change to design 0 pending. It has to go first, because random_background
  // leaves a pending change to another design as it is.
  w().background_switch.reset();
  random_background(t.game);
  EXPECT_FALSE(w().background_switch);  // not random: nothing changes
  w().background_random = 1;
  // The pick is random, so it is repeated: an even pick among all five designs would almost surely
  // hit 3 within 200 tries.
  for (int i = 0; i < 200; ++i) {
    w().background_switch.reset();
    random_background(t.game);
    ASSERT_TRUE(w().background_switch);
    EXPECT_NE(*w().background_switch, 3);
  }
  // A change under way to another design goes on unaltered.
  w().background_switch = 1;
  random_background(t.game);
  EXPECT_EQ(*w().background_switch, 1);
}

TEST_F(WindowTest, SavedSettingsLoadAtStart) {
  t.write_ini("[settings]\nbackground=3\ndeck=3\nname=\"An \\\"t\\\" = [x]\"\n");
  start();
  // The background fades in from 0; the card back is in place at once.
  EXPECT_EQ(w().background, 0);
  EXPECT_EQ(w().background_switch, 3);
  EXPECT_EQ(w().current_deck, 3);
  EXPECT_FALSE(w().current_deck_switch);
  // Quotes, an equals sign and brackets inside the name must neither end the value nor start a
  // section.
  EXPECT_EQ(w().player_name, "An \"t\" = [x]");
}

TEST_F(WindowTest, SavedSettingsReadBackAsTheyWereSaved) {
  // Every design of both keys, -1 for a random one, each pair different so a swap shows.
  struct Case {
    int background, deck;
  };
  for (const Case c : {Case{0, 4}, Case{1, 3}, Case{2, -1}, Case{-1, 2}, Case{3, 1}, Case{4, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.background << " " << c.deck);
    testing::TestGame saved;
    create_window(saved.game);
    Window& s = *saved.game.window;
    // For a random setting the design itself is an arbitrary 1; the flag on the next line is what
    // must reach the ini as -1.
    s.background = c.background == -1 ? 1 : c.background;
    s.background_random = c.background == -1;
    s.current_deck = c.deck == -1 ? 1 : c.deck;
    s.deck_random = c.deck == -1;
    s.player_name = "Zo\xc3\xab \"" + std::to_string(c.deck) + "\" = [x]";
    for (Setting k : {Setting::background, Setting::deck, Setting::name})
      save_setting(saved.game, k);

    testing::TestGame loaded;
    loaded.write_ini(saved.read_ini());
    create_window(loaded.game);
    const Window& l = *loaded.game.window;
    EXPECT_EQ(l.background_random, c.background == -1);
    // With a random background the design picked at load is not known, and there may be no change
    // at all, so only the flag is compared.
    if (c.background != -1) {
      // A loaded background arrives as a pending change, whereas a loaded card back is found in
      // current_deck at once.
      EXPECT_EQ(l.background_switch, c.background);
    }
    EXPECT_EQ(l.deck_random, c.deck == -1);
    if (c.deck != -1) {
      EXPECT_EQ(l.current_deck, c.deck);
    }
    EXPECT_EQ(l.player_name, s.player_name);
  }
}

TEST_F(WindowTest, OutOfRangeOrDamagedSettingsKeepTheDefaults) {
  t.write_ini("[settings]\nbackground=9\ndeck=17\nname\n");
  start();
  EXPECT_EQ(w().background, 0);
  // A number out of range starts no fade at all, unlike a missing key, which leaves a change to 0
  // pending.
  EXPECT_FALSE(w().background_switch);
  EXPECT_EQ(w().current_deck, 0);
  EXPECT_EQ(w().player_name, "You");
}

TEST_F(WindowTest, ComputerLevelReadsOnlyALevelItHas) {
  struct Case {
    const char* line;  // "" for no key
    int level;
  };
  for (const Case c : {Case{"", 0}, Case{"ai_level=1\n", 1}, Case{"ai_level=2\n", 2},
                       Case{"ai_level=3\n", 0}, Case{"ai_level=-1\n", 0}, Case{"ai_level=1.5\n", 0},
                       Case{"ai_level=\"hard\"\n", 0}, Case{"ai_level\n", 0}}) {
    testing::TestGame g;
    // The tested line stands between two good settings, so damage that spread to either side would
    // show.
    g.write_ini(std::string("[settings]\nbackground=2\n") + c.line + "name=\"Ann\"\n");
    create_window(g.game);
    EXPECT_EQ(g.game.window->ai_level, c.level) << c.line;
    // A bad level costs no other setting.
    EXPECT_EQ(g.game.window->player_name, "Ann") << c.line;
    EXPECT_EQ(g.game.window->background_switch, 2) << c.line;
  }
}

TEST_F(WindowTest, ComputerLevelIsSavedAndKeptByEveryDealAfter) {
  start();
  EXPECT_EQ(t.read_ini().find("ai_level"), std::string::npos);  // a fresh game.ini has none
  w().ai_level = 2;
  // The level goes to the ini only through this call; the second game then has to find it there.
  save_setting(t.game, Setting::ai_level);
  testing::TestGame loaded;
  loaded.write_ini(t.read_ini());
  create_window(loaded.game);
  EXPECT_EQ(loaded.game.window->ai_level, 2);
}

TEST_F(WindowTest, NoSettingIsAHouseRuleYet) {
  for (const char* key : {"background", "deck", "name", "ai_level", "stacking", ""})
    EXPECT_FALSE(is_rule_key(key)) << key;
}

TEST_F(WindowTest, OptionsReadBackAndDamagedOnesPlayAsBefore) {
  struct Case {
    const char* ini;
    int hints, four_colours, speed;
  };
  // hints and four_colours take only 0 or 1, and speed only 0 to 2. Anything else gives 0: a 2 for
  // hints is not cut down to 1, and 0.5 is not rounded.
  const Case cases[] = {
      {"", 0, 0, 0},
      {"hints=1\nfour_colours=1\nspeed=2\n", 1, 1, 2},
      {"speed=1\n", 0, 0, 1},
      {"hints=2\nfour_colours=-1\nspeed=3\n", 0, 0, 0},
      {"hints=0.5\nfour_colours=yes\nspeed\n", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    testing::TestGame g;
    g.write_ini(std::string("[settings]\n") + c.ini);
    create_window(g.game);
    const Window& l = *g.game.window;
    EXPECT_EQ(l.hints, c.hints);
    EXPECT_EQ(l.four_colours, c.four_colours);
    EXPECT_EQ(l.speed, c.speed);
  }
  // Saved, each option is read back as it was.
  for (int v : {0, 1, 2}) {
    testing::TestGame saved;
    create_window(saved.game);
    Window& s = *saved.game.window;
    // hints and four_colours always get opposite values, so a mix-up of their keys would show. For
    // v = 1 they are 1 and 0, with speed 1.
    s.hints = v % 2, s.four_colours = (v + 1) % 2, s.speed = v;
    for (Setting k : {Setting::hints, Setting::four_colours, Setting::speed})
      save_setting(saved.game, k);
    testing::TestGame loaded;
    loaded.write_ini(saved.read_ini());
    create_window(loaded.game);
    EXPECT_EQ(loaded.game.window->hints, v % 2) << v;
    EXPECT_EQ(loaded.game.window->four_colours, (v + 1) % 2) << v;
    EXPECT_EQ(loaded.game.window->speed, v) << v;
  }
}

TEST_F(WindowTest, AFreshStartWritesNoOption) {
  start();
  // Not only the start but also the first 60 frames must leave the options out of the ini.
  for (int i = 0; i < 60; ++i) t.frame();
  const std::string ini = t.read_ini();
  for (const char* key : {"hints", "four_colours", "speed"})
    EXPECT_EQ(ini.find(key), std::string::npos) << key;
}

TEST_F(WindowTest, RandomBackgroundAtStartIsOneOfFiveEvenly) {
  int stays = 0;
  // Each start has its own fixed seed, so the count is the same in every run. One in five of 400
  // is 80, and the limits of 40 and 130 leave wide room around it.
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    testing::TestGame g(800, 480, PlatformKind::desktop, seed);
    g.write_ini("[settings]\nbackground=-1\n");
    create_window(g.game);
    EXPECT_EQ(g.game.window->background_random, 1);
    // A start that picks design 0 has nothing to fade to, which shows as an empty switch.
    if (!g.game.window->background_switch) ++stays;
  }
  EXPECT_GT(stays, 40);  // about one start in five keeps background 0
  EXPECT_LT(stays, 130);
}

}  // namespace
}  // namespace pesten
