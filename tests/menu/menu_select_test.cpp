/*
 * Drives the menu through the headless MenuGame fixture: a test puts the menu on an open page,
 * releases over a numbered target and checks what the game then holds. One large table covers the
 * navigation, with outcome() turning the state after a selection into a short string that a row
 * can spell out. The tests after it take up what that string leaves out: saved toggles, random
 * designs, cycling counts, and releases that come during a flip or under a dialog. Order matters
 * throughout, since a release counts only once the page has settled, and click() itself runs the
 * frame that handles it.
 */
#include <gtest/gtest.h>

#include <string>

#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "menu/menu_pages.h"
#include "menu/menu_toggles.h"
#include "support/menu_game.h"
#include "table/gameplay.h"

namespace pesten {
namespace {

using testing::MenuGame;

// What a selection did, in a few words: where the menu goes (or that it closed), what it
// started (a match whose first deal is under way) or opened, what it changed, and whether it
// sounded.
std::string outcome(MenuGame& t) {
  Game& g = t.game;
  std::string s;
  // The menu must be tested first, because closing it or starting a match leaves g.menu empty.
  if (!g.menu) {
    s = "closed";
  } else {
    // The target page is printed, not menu_id: right after a click the flip has only begun and
    // menu_id still names the old page. A click on "play" from page 0 therefore reads "page 1" at
    // once.
    s = "page " + std::to_string(g.menu->menu_goto_id);
    if (g.menu->in_game) s += " in-game";
  }
  if (g.gamecontrol) {
    const Gamecontrol& c = *g.gamecontrol;
    s += " match mode " + std::to_string(c.game_mode) + " seats " + std::to_string(c.game_players) +
         " cards " + std::to_string(c.start_cards) + " deals " +
         std::to_string(c.game_round_total) + (g.gameplay ? " dealt" : "");
  }
  if (g.help) s += " help";
  if (t.dialog.is_open()) s += " dialog";
  const Window& w = *g.window;
  // The switch is set only when a design was chosen. A random pick prints as a word, since its
  // number can differ from run to run.
  if (w.background_switch)
    s += " bg " +
         (w.background_random ? std::string("random") : std::to_string(*w.background_switch));
  if (w.current_deck_switch)
    s +=
        " deck " + (w.deck_random ? std::string("random") : std::to_string(*w.current_deck_switch));
  // Rounds and seats appear only when they differ from 1 and 4, the counts a new MenuGame starts
  // with, so a row names just what its press changed.
  if (w.game_rounds != 1) s += " rounds " + std::to_string(w.game_rounds);
  if (w.game_players != 4) s += " seats " + std::to_string(w.game_players);
  if (t.clicks() > 0) s += " sound";
  return s;
}

// Code 0 stands for a release that hits no target; the other codes are those click() takes.
struct SelectCase {
  int page, in_game, code;
  const char* expected;
};

TEST(MenuSelect, EveryEntryOfEveryPage) {
  // A row that names its own page without "sound" is a release that did nothing. Toggle presses
  // have no rows here because outcome() does not print toggled values. The page numbers are
  // literal, so a page inserted among the toggles shifts the later rows.
  const SelectCase cases[] = {
      {0, 0, 1, "page 1 sound"},
      {0, 0, 2, "page 3 sound"},
      {0, 0, 3, "page 0 help sound"},
      {0, 0, kBack, "page 0"},
      {0, 0, kNext, "page 0"},
      {0, 0, 0, "page 0"},
      {1, 0, 1, "closed match mode 0 seats 4 cards 5 deals 1 dealt sound"},
      {1, 0, 2, "closed match mode 1 seats 4 cards 5 deals 3 dealt sound"},
      {1, 0, 3, "page 2 sound"},
      {1, 0, kBack, "page 0 sound"},
      {1, 0, kNext, "page 1"},
      {2, 0, 1, "page 2 rounds 2 sound"},
      {2, 0, 2, "page 2 seats 5 sound"},
      {2, 0, 3, "closed match mode 0 seats 4 cards 5 deals 1 dealt sound"},
      {2, 0, kBack, "page 1 sound"},
      {2, 0, kNext, "page 2"},
      {3, 0, 1, "page 4 sound"},
      {3, 0, 2, "page 6 sound"},
      {3, 0, 3, "page 3 dialog sound"},
      {3, 0, kBack, "page 0 sound"},
      {3, 1, kBack, "page 8 in-game sound"},
      {3, 0, kNext, "page 9 sound"},
      {4, 0, 1, "page 3 bg 0 sound"},
      {4, 0, 2, "page 3 bg 1 sound"},
      {4, 0, 3, "page 3 bg 2 sound"},
      {4, 0, kBack, "page 3 sound"},
      {4, 0, kNext, "page 5 sound"},
      {5, 0, 1, "page 3 bg 3 sound"},
      {5, 0, 2, "page 3 bg 4 sound"},
      {5, 0, 3, "page 3 bg random sound"},
      {5, 0, kBack, "page 4 sound"},
      {5, 0, kNext, "page 5"},
      {6, 0, 1, "page 3 deck 0 sound"},
      {6, 0, 2, "page 3 deck 1 sound"},
      {6, 0, 3, "page 3 deck 2 sound"},
      {6, 0, kBack, "page 3 sound"},
      {6, 0, kNext, "page 7 sound"},
      {7, 0, 1, "page 3 deck 3 sound"},
      {7, 0, 2, "page 3 deck 4 sound"},
      {7, 0, 3, "page 3 deck random sound"},
      {7, 0, kBack, "page 6 sound"},
      {7, 0, kNext, "page 7"},
      {8, 1, 1, "page 0 sound"},
      {8, 1, 2, "page 3 in-game sound"},
      {8, 1, 3, "page 8 in-game help sound"},
      {8, 1, kBack, "closed sound"},
      {8, 1, kNext, "page 8 in-game"},
      {9, 0, kBack, "page 3 sound"},
      {9, 0, kNext, "page 10 sound"},
      {10, 0, kBack, "page 9 sound"},
      {10, 0, kNext, "page 11 sound"},
      {11, 0, 1, "page 11"},
      {11, 0, 3, "page 11"},
      {11, 0, kBack, "page 10 sound"},
      {11, 0, kNext, "page 12 sound"},
      {12, 0, kBack, "page 11 sound"},
      {12, 0, kNext, "page 13 sound"},
      {13, 0, 1, "page 13"},  // the language, alone in the middle
      {13, 0, 3, "page 13"},
      {13, 0, kBack, "page 12 sound"},
      {13, 0, kNext, "page 14 sound"},
      {14, 0, 1, "page 14"},  // the figures are for reading
      {14, 0, 2, "page 14"},
      {14, 0, 3, "page 15 sound"},
      {14, 0, kBack, "page 13 sound"},
      {14, 0, kNext, "page 14"},
      {15, 0, 1, "page 14 sound"},  // reset
      {15, 0, 2, "page 15"},
      {15, 0, 3, "page 14 sound"},
      {15, 0, kBack, "page 14 sound"},
  };
  for (const SelectCase& c : cases) {
    // Each row runs in a landscape and a portrait window, as the targets are placed by the
    // window's shape. A fresh game each time keeps sounds and settings of one row out of the next.
    for (auto [w, h] : {std::pair{800, 480}, std::pair{320, 480}}) {
      MenuGame t(w, h);
      t.settled_menu(c.page, c.in_game);
      if (c.code == 0) {
        // The corner lies outside the targets. Unlike click(), release() only queues the input, so
        // a frame has to follow.
        t.release(2, 2);
        t.frame();
      } else {
        t.click(c.code);
      }
      EXPECT_EQ(outcome(t), c.expected)
          << "page " << c.page << " code " << c.code << " in " << w << "x" << h;
      // The string tells only whether there was a sound; this catches a selection that sounds
      // twice.
      EXPECT_LE(t.clicks(), 1);
    }
  }
}

TEST(MenuSelect, OptionsPageTogglesSaveAtOnce) {
  struct Case {
    int code;
    // A pointer to member lets one loop read three different fields of the window.
    int Window::*field;
    const char* key;
    std::vector<std::string> words;  // the button's last line after each press
  };
  const Case cases[] = {
      {1, &Window::hints, "hints", {"ON", "OFF"}},
      {2, &Window::four_colours, "four_colours", {"ON", "OFF"}},
      {3, &Window::speed, "speed", {"RELAXED", "FAST", "NORMAL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    MenuGame t;
    t.settled_menu(setting_page(Setting::hints));
    for (std::size_t i = 0; i < c.words.size(); ++i) {
      t.click(c.code);
      // Values start at 0, step by one and wrap at the number of words: speed goes 1, 2, 0, so its
      // word list begins with the word for 1 and ends with the one for 0.
      const int value = static_cast<int>((i + 1) % c.words.size());
      EXPECT_EQ(t.window().*c.field, value);
      const std::string words =
          menu_toggle_words(t.window(), menu_entry(setting_page(Setting::hints), c.code).arg);
      EXPECT_EQ(words.substr(words.rfind('#') + 1), c.words[i]);
      // The file is read after each press, with the menu still open, so a save put off until the
      // menu closes would fail here.
      EXPECT_NE(t.read_ini().find(std::string(c.key) + "=" + std::to_string(value)),
                std::string::npos);
    }
  }
}

TEST(MenuSelect, FourColoursRebuildTheAtlas) {
  MenuGame t;
  t.settled_menu(setting_page(Setting::hints));
  t.frame();  // the first draw builds the atlas
  const ImageId before = t.window().sprite_cards;
  ASSERT_TRUE(t.draw.image_exists(before));
  // Code 2 is the four colours toggle. The old atlas must be freed and its successor built within
  // this one click's frame.
  t.click(2);
  EXPECT_FALSE(t.draw.image_exists(before));
  EXPECT_TRUE(t.draw.image_exists(t.window().sprite_cards));
  // Another option leaves the atlas as it is.
  const ImageId built = t.window().sprite_cards;
  t.click(1);
  EXPECT_EQ(t.window().sprite_cards, built);
}

TEST(MenuSelect, RandomChoicesPickAnotherDesign) {
  // Each of the five designs takes a turn as the one shown, since the random pick has to avoid
  // whichever is current.
  for (int shown = 0; shown < 5; ++shown) {
    MenuGame t;
    t.window().background = shown;
    t.window().current_deck = shown;
    t.settled_menu(5);
    t.click(3);
    ASSERT_TRUE(t.window().background_switch);
    EXPECT_NE(*t.window().background_switch, shown);
    EXPECT_EQ(t.window().background_random, 1);
    // The first choice has sent the menu towards page 3, so it has to be settled again on the card
    // backs' second page.
    t.settled_menu(7);
    t.click(3);
    ASSERT_TRUE(t.window().current_deck_switch);
    EXPECT_NE(*t.window().current_deck_switch, shown);
    EXPECT_EQ(t.window().deck_random, 1);
  }
}

TEST(MenuSelect, ChoosingADesignEndsTheRandomSetting) {
  MenuGame t;
  // Both flags start set, so the zeros below can come only from choosing a fixed design.
  t.window().background_random = t.window().deck_random = 1;
  t.settled_menu(4);
  t.click(2);
  t.settled_menu(6);
  t.click(1);
  EXPECT_EQ(t.window().background_random, 0);
  EXPECT_EQ(t.window().deck_random, 0);
}

TEST(MenuSelect, CustomCountsCycleAndSetTheMatch) {
  MenuGame t;
  t.settled_menu(2);
  std::string rounds, seats;
  for (int i = 0; i < 3; ++i) {
    t.click(1);
    rounds += std::to_string(t.window().game_rounds);
  }
  for (int i = 0; i < 4; ++i) {
    t.click(2);
    seats += std::to_string(t.window().game_players);
  }
  // Rounds run 1, 2, 3 and wrap to 1; seats start at 4, go to 5, wrap to 2 and climb back to 4.
  // The page never flips, so the presses need no settling between them.
  EXPECT_EQ(rounds, "231");
  EXPECT_EQ(seats, "5234");
  EXPECT_EQ(t.clicks(), 7);
  EXPECT_EQ(t.menu().menu_id, 2);

  struct Match {
    int seats, deals, cards;
  };
  // The hand depends on the seats alone: 7 cards for two, 6 for three, 5 for four or five. The
  // deals vary out of step with the seats, so a mix-up of the two counts would show.
  for (Match m : {Match{2, 3, 7}, Match{3, 2, 6}, Match{4, 1, 5}, Match{5, 3, 5}}) {
    MenuGame c;
    c.window().game_players = m.seats;
    c.window().game_rounds = m.deals;
    c.settled_menu(2);
    c.click(3);
    ASSERT_TRUE(c.game.gamecontrol);
    EXPECT_EQ(c.game.gamecontrol->game_players, m.seats);
    EXPECT_EQ(c.game.gamecontrol->game_round_total, m.deals);
    EXPECT_EQ(c.game.gamecontrol->start_cards, m.cards);
  }
}

TEST(MenuSelect, ReleasesWhileNotSettledAreDropped) {
  MenuGame t;
  t.settled_menu(0);
  t.click(1);  // the flip to page 1 begins
  EXPECT_EQ(t.menu().menu_goto_id, 1);
  // Every release during the flip, even over a live target, is dropped and not kept.
  int frames = 0;
  // Settled means both that the target page is reached and that it is fully open; either alone is
  // true partway through a flip.
  while (t.menu().menu_goto_id != t.menu().menu_id || t.menu().menu_fade_in_perc < 100) {
    t.click(3);
    ASSERT_LT(++frames, 40);
  }
  EXPECT_EQ(frames, 20);  // 9 more closing, the change, 10 opening
  EXPECT_EQ(t.menu().menu_id, 1);
  EXPECT_EQ(t.clicks(), 1);
  // One more frame gives a release that had been kept the chance to act: code 3 on page 1 would
  // lead to page 2.
  t.frame();
  EXPECT_EQ(t.menu().menu_goto_id, 1);
  // A press alone selects nothing; the release selects what lies under it.
  const MenuPoint c = t.centre(3);
  t.press(c.x, c.y);
  t.frame();
  EXPECT_EQ(t.menu().menu_goto_id, 1);
  t.click(kBack);
  EXPECT_EQ(t.menu().menu_goto_id, 0);
}

TEST(MenuSelect, NothingWhileTheDialogOrTheRulesAreOpen) {
  MenuGame t;
  t.settled_menu(3);
  t.click(3);
  ASSERT_TRUE(t.dialog.is_open());
  EXPECT_EQ(t.dialog.prompt(), "#What is your name?#");
  EXPECT_EQ(t.dialog.text(), "You");
  // Click runs a whole frame, so an unchanged time and card height show that the menu's step is
  // skipped entirely, not just its input.
  const double time = t.menu().time;
  const double height = t.menu().cards[0].height;
  t.click(1);
  EXPECT_EQ(t.menu().menu_goto_id, 3);
  EXPECT_EQ(t.menu().time, time);
  EXPECT_EQ(t.menu().cards[0].height, height);

  MenuGame h;
  h.settled_menu(0);
  h.click(3);
  ASSERT_TRUE(h.game.help);
  const double help_time = h.menu().time;
  h.click(1);
  EXPECT_EQ(h.menu().menu_goto_id, 0);
  EXPECT_EQ(h.menu().time, help_time);
  // The single sound is from opening the rules; the release under them is silent.
  EXPECT_EQ(h.clicks(), 1);
}

TEST(MenuSelect, EndingTheMatchOverTheScoreBoard) {
  MenuGame t;
  create_gamecontrol(t.game);
  create_gameplay(t.game);
  create_score_board(t.game);
  t.write_ini("[savegame]\nplayer_count=4\n");
  open_in_game_menu(t.game);
  // The address is kept to show later that the same Menu object is turned into the main menu. A
  // replacement would leave references to it dangling.
  const Menu* before = t.game.menu.get();
  ASSERT_EQ(t.frames_until_settled(), 10);
  t.fireworks.firework(400, 100, kYellow);  // the board's, still bursting
  t.click(1);
  EXPECT_EQ(t.fireworks.live(), 0u) << "the board's fireworks go with it";
  EXPECT_FALSE(t.game.gamecontrol);
  EXPECT_FALSE(t.game.gameplay);
  EXPECT_FALSE(t.game.score_board);
  EXPECT_EQ(t.read_ini().find("savegame"), std::string::npos);
  // This has to hold before menu() is used below.
  ASSERT_EQ(t.game.menu.get(), before);
  const Menu& m = t.menu();
  EXPECT_EQ(m.in_game, 0);
  EXPECT_EQ(m.menu_id, 0);
  EXPECT_EQ(m.menu_goto_id, 0);
  EXPECT_EQ(m.time, 1);  // set back to 0, then this frame's step
  EXPECT_EQ(m.zub1_scale, 0);
  EXPECT_EQ(m.zub2_scale, 0);
  EXPECT_EQ(t.clicks(), 1);
  // The main page is open already and takes the next release.
  t.click(1);
  EXPECT_EQ(t.menu().menu_goto_id, 1);
  EXPECT_EQ(t.clicks(), 2);
}

TEST(MenuSelect, ClosingStartsNoSecondMenuAndSoundsOnce) {
  MenuGame t;
  create_gamecontrol(t.game);
  create_gameplay(t.game);
  open_in_game_menu(t.game);
  // The in-game page opens over ten frames; an earlier release would be dropped and the menu would
  // stay.
  t.frames(10);
  t.click(kBack);
  EXPECT_FALSE(t.game.menu);
  // Back only uncovers the table: the match and its deal must outlive the menu, whereas code 1 on
  // the same page ends both.
  EXPECT_TRUE(t.game.gameplay);
  EXPECT_TRUE(t.game.gamecontrol);
  EXPECT_EQ(t.clicks(), 1);
}

}  // namespace
}  // namespace pesten
