// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the game in Dutch, drawn headless by the real renderer into the build
// folder's screenshots/ for people to look at: every menu page, a banner of each kind and
// every rules page, in landscape and in portrait. Set up by hand, as the other screenshots
// are, so that drawing them stays quick.
#include <gtest/gtest.h>

#include <string>

#include "core/translate.h"
#include "help/help.h"
#include "help/help_pages.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/start_match.h"
#include "menu/menu.h"
#include "menu/menu_pages.h"
#include "sdl/sdl_game.h"
#include "support/dutch.h"
#include "support/match_setup.h"
#include "table/gameplay.h"
#include "table/refusal_text.h"
#include "table/table_cards.h"
#include "table/table_pile.h"
#include "values/house_rules.h"
#include "window/window.h"

namespace pesten::testing {
namespace {

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{800, 480}, {360, 640}};

std::string name_of(const std::string& what, const Size s) {
  return "nl_" + what + "_" + std::to_string(s.w) + "x" + std::to_string(s.h);
}

struct DutchShot : SdlGameTest {
  // A window in Dutch: a new one takes the environment's language, English under the tests.
  void open_dutch(const Size s) {
    open(s.w, s.h, 3);
    use_language("nl");
    ASSERT_EQ(language_in_use(), "nl");
  }
  // Every house rule at its first other value, so that their buttons and page show.
  void every_rule_on() {
    for (const RuleKey& k : rule_keys()) g().window->house_rules.*k.field = 1;
  }
  Gameplay& deal(int cards) {
    Gameplay& t = SdlGameTest::deal(MatchKind::quick, 4, cards);
    t.current_player = 1;
    return t;
  }
  void shot(const std::string& what, const Size s) {
    draw_only();
    screenshot(name_of(what, s));
  }
  InDutch dutch_;
};

TEST_F(DutchShot, EveryMenuPage) {
  for (const Size s : kSizes) {
    open_dutch(s);
    every_rule_on();
    Menu& m = create_menu(g());
    frames(100);  // the title and the falling cards in place
    for (int page = 0; page < page_count(); ++page) {
      m.menu_id = m.menu_goto_id = page;
      m.in_game = page == kInGamePage;
      m.menu_fade_in_perc = 100;
      shot("menu_" + std::to_string(page), s);
    }
  }
}

TEST_F(DutchShot, EveryRulesPage) {
  for (const Size s : kSizes) {
    open_dutch(s);
    every_rule_on();
    Help& h = create_help(g());
    h.time = 100;
    const int pages = help_page_count(h.rules);
    EXPECT_EQ(pages, kHelpPages + 1) << "the house rules' page";
    for (int page = 1; page <= pages; ++page) {
      h.page = page;
      shot("rules_" + std::to_string(page), s);
    }
  }
}

TEST_F(DutchShot, ABannerOfEachKind) {
  for (const Size s : kSizes) {
    open_dutch(s);
    every_rule_on();
    g().window->hints = 1;
    Gameplay& t = deal(2);

    // A refused card's hint, the longest kind of message.
    t.message_text = refusal_text(t, card_top(t, hand_of(1), false), Refusal::invalid, true);
    t.message_timeout = 40;
    shot("hint", s);
    t.message_timeout = 0;

    t.cards.push_back(create_card(kRedJoker, kJoker, kStack));
    t.grab_cards = 5;
    shot("penalty", s);
    t.grab_cards = 0;

    t.cards.push_back(create_card(kHearts, kJack, kStack));
    t.choose_colour = 1;
    shot("suit_chooser", s);
    t.choose_colour = 0;

    t.shuffle_cards = 1;
    t.shuffle_perc = 45;
    shot("shuffling", s);
    t.shuffle_cards = 0;

    name_seats(g(), {"Jij", "Anna", "Bram", "Cor"});
    end_deal(g(), {0, 14, 27, 45});
    gamecontrol_begin_step(g());
    ASSERT_TRUE(g().score_board);
    ScoreBoard& b = *g().score_board;
    b.time = 130;
    b.zub1_scale = b.zub2_scale = 0.95;
    // The longest headline: an elimination's, with a long name.
    b.alt_words = [] { return fill(tr("{1} DROPS OUT!"), {"ALEXANDRAMARIA"}); };
    b.alt_text = b.alt_words();
    shot("score_board", s);
  }
}

}  // namespace
}  // namespace pesten::testing
