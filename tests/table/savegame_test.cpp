// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/savegame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "menu/menu.h"
#include "support/match_setup.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/play.h"
#include "table/table_pile.h"
#include "window/settings.h"
#include "window/window.h"

namespace pesten {
namespace {

// Saves a five-seat deal to the ini file, starts the game again from that file, and checks either
// that the deal comes back or that the save is set aside and the menu opens. A test builds its
// deal with five_seat_deal, changes the table or the file's text, and calls resume, which destroys
// the table, the match and the menu before init reads the file. The window stays, and with it the
// settings in memory. After a resume the old table is gone, so the tests take g.gameplay anew and
// compare with copies made before.
class Savegame : public ::testing::Test {
 protected:
  void SetUp() override { create_window(g); }

  // A five-seat custom match in its second deal, with an extra deck in play.
  void five_seat_deal() {
    Gamecontrol& c = create_gamecontrol(g);
    c.game_players = 5;
    c.start_cards = 5;
    c.game_round_total = 3;
    c.game_round_current = 2;
    // The ë takes two bytes in UTF-8, so this name also shows whether text comes through the file
    // unchanged. The sixth entry only fills the array, since five seats play.
    c.player_name = {"Zoë", "Mary", "Tim", "Alan", "Nancy", ""};
    c.points = {12, 0, 33, 7, 41, 0};
    Gameplay& t = create_gameplay(g);
    t.player_name = c.player_name;
    t.cards = build_deck();
    for (const Card& card : build_deck()) t.cards.push_back(card);
    // Deck first, then the rest spread over the stack and the hands, as in play.
    for (std::size_t i = 0; i < t.cards.size(); ++i) {
      if (i < 40) continue;
      // Cards 40 to 51 make a stack of 12. The 58 from 52 on go round the seats, card 52 to seat
      // 52 % 5 + 1 = 3, so seats 1 and 2 hold 11 cards and seats 3 to 5 hold 12.
      t.cards[i].card_position = i < 52 ? kStack : hand_of(static_cast<int>(i % 5) + 1);
    }
    // Seat 1's hand is kept sorted in play, and a test compares it in order after a resume, so it
    // has to be sorted before the save too.
    sort_cards(t, hand_of(1));
    t.game_start = 0;
    t.current_player = 4;
    t.game_direction = -1;
    t.force_colour = kDiamonds;
    t.grab_cards = 7;
  }

  // Throws the table away and resumes from the file, as start-up does.
  bool resume() {
    // The menu goes as well: a refused save leaves one open, and the tests that loop over bad
    // saves come through here again with it.
    g.destroy(g.gameplay);
    g.destroy(g.gamecontrol);
    g.destroy(g.menu);
    init(g);
    return g.gameplay != nullptr;
  }

  // Returns the cards and not their slots, because a slot number belongs to one table and means
  // nothing after a resume.
  std::vector<Card> pile(int position) const {
    std::vector<Card> cards;
    for (int slot : get_cards(*g.gameplay, position)) cards.push_back(g.gameplay->cards[slot]);
    return cards;
  }

  // Must stand before g: members are initialised in the order they are declared, and g is bound to
  // a part of tg.
  testing::TestGame tg;
  Game& g = tg.game;
};

// These numbers are what the file holds for the cards, so a change to them would make games
// already saved read back as other cards.
TEST_F(Savegame, CardNumbers) {
  const std::vector<Card> deck = build_deck();
  for (int k = 0; k < 55; ++k) {
    const int number = card_to_number(deck[k]);
    // The jokers, 52 to 54 in the deck, move up by one to 53 to 55.
    EXPECT_EQ(number, k < 52 ? k : k + 1);  // 52 is no card
    // A number holds only the face. The position, here 5, comes from the caller, as the file keeps
    // a list for each pile.
    EXPECT_EQ(number_to_card(number, 5), create_card(deck[k].card_colour, deck[k].card_value, 5));
  }
  EXPECT_EQ(number_to_card(0, 1), create_card(kSpades, kAce, 1));
  EXPECT_EQ(number_to_card(51, 1), create_card(kHearts, kKing, 1));
  EXPECT_EQ(number_to_card(53, 0), create_card(kBlackJoker, kJoker, 0));
  EXPECT_EQ(number_to_card(54, 0), create_card(kRedJoker, kJoker, 0));
  EXPECT_EQ(number_to_card(55, 0), create_card(kBlueJoker, kJoker, 0));
  // The seven of clubs is 19: the 13 spades come first, then the six clubs from the ace to the
  // six.
  EXPECT_EQ(card_list_text({create_card(kClubs, 7, 1), create_card(kBlackJoker, kJoker, 1)}),
            "19,53");
  EXPECT_EQ(card_list_text({}), "");
}

TEST_F(Savegame, FiveSeatsWithAnExtraDeckResumeAsTheyWere) {
  five_seat_deal();
  const SavedDeal before = deal_of(g);
  const Gameplay& t = *g.gameplay;
  // Copies and not references, since resume destroys the table that t refers to.
  const Card stack_top = t.cards[card_top(t, kStack, false)];
  const Card next_draw = t.cards[card_top(t, kDeck, false)];
  const std::vector<Card> hand = pile(hand_of(1));
  save_gameplay(g);

  ASSERT_TRUE(resume());
  EXPECT_FALSE(g.menu);
  const Gameplay& r = *g.gameplay;
  EXPECT_EQ(deal_of(g), before);
  // Two decks of 55, jokers included.
  EXPECT_EQ(r.cards.size(), 110u);
  EXPECT_EQ(r.cards[card_top(r, kStack, false)], stack_top);
  EXPECT_EQ(r.cards[card_top(r, kDeck, false)], next_draw);
  EXPECT_EQ(pile(hand_of(1)), hand);
  EXPECT_EQ(pile(hand_of(5)).size(), 12u);
  EXPECT_EQ(r.player_name[0], "Zoë");
  EXPECT_EQ(r.current_player, 4);
  EXPECT_EQ(r.game_direction, -1);
  EXPECT_EQ(r.force_colour, kDiamonds);
  EXPECT_EQ(r.grab_cards, 7);
  EXPECT_EQ(g.gamecontrol->points, (std::array<int, 6>{12, 0, 33, 7, 41, 0}));
  EXPECT_EQ(g.gamecontrol->player_name, r.player_name);
  EXPECT_EQ(g.gamecontrol->game_round_current, 2);
  EXPECT_EQ(g.gamecontrol->start, 0);
  // Resumed mid-deal: no shuffle animation, no dealing, and a message.
  EXPECT_EQ(r.game_start, 0);
  EXPECT_EQ(r.shuffle_cards, 0);
  EXPECT_EQ(r.message_text, "Game loaded...");
  EXPECT_EQ(r.message_timeout, 75);
}

TEST_F(Savegame, KeysStandInTheirOrder) {
  five_seat_deal();
  // Only the count changes. Seat 4 is still to move and seats 4 and 5 keep their cards, so this
  // file serves for reading its keys and not for resuming.
  g.gameplay->player_count = 3;
  save_gameplay(g);
  g.gameplay->player_count = 5;
  save_gameplay(g);
  g.gameplay->player_count = 3;
  save_gameplay(g);  // no keys of seats 4 and 5 are left behind
  const std::string text = tg.read_ini();
  // The text runs to the end of the file, so the keys of a section after this one would be counted
  // too and fail the comparison.
  const std::string section = text.substr(text.find("[savegame]"));
  std::vector<std::string> keys;
  // At the start of each turn `at` is the newline before a key. The body ends by moving it to the
  // newline that closes the line, which the search in the loop's header then finds again at the
  // same place.
  for (std::size_t at = section.find('\n'); at != std::string::npos; at = section.find('\n', at)) {
    const std::size_t eq = section.find('=', at + 1);
    // No equals sign follows the newline of the last line, which ends the search.
    if (eq == std::string::npos) break;
    keys.push_back(section.substr(at + 1, eq - at - 1));
    at = section.find('\n', at + 1);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "round_total",    "round_current", "mode",           "grab_cards",
                      "players",        "current",       "direction",      "suit",
                      "cards_deck",     "cards_stack",   "player1_name",   "player1_cards",
                      "player1_points", "player2_name",  "player2_cards",  "player2_points",
                      "player3_name",   "player3_cards", "player3_points", "deal"}));
  // Below 52 a card's number is its place in the deck, so a stack made of cards 40 to 51 is
  // written as just these numbers, in the table's order.
  EXPECT_NE(section.find("cards_stack=\"40,41,42,43,44,45,46,47,48,49,50,51\""), std::string::npos);
}

TEST_F(Savegame, ADealKeepsTheLevelItStartedWith) {
  five_seat_deal();
  g.gameplay->ai_level = 2;
  save_gameplay(g);
  const std::string text = tg.read_ini();
  // Written last, and only for a level other than easy, so easy deals save as they did.
  EXPECT_NE(text.find("player5_points=41\nai_level=2"), std::string::npos) << text;
  g.window->ai_level = 0;  // the settings changed since the deal began
  ASSERT_TRUE(resume());
  // The window says 0 by now, so a 2 can only have come from the file.
  EXPECT_EQ(g.gameplay->ai_level, 2);
}

TEST_F(Savegame, ALevelTheGameDoesNotHaveSpoilsTheSave) {
  // One level above the range, one below it, a fraction and a text.
  for (const char* level : {"3", "-1", "1.5", "\"hard\""}) {
    five_seat_deal();
    save_gameplay(g);
    // The save is the last section of the file and an easy deal writes no ai_level, so a line
    // added at the end becomes that key of the save.
    tg.write_ini(tg.read_ini() + "ai_level=" + level + "\n");
    EXPECT_FALSE(resume()) << level;
    EXPECT_NE(tg.read_ini().find("[savegame_damaged]"), std::string::npos) << level;
  }
}

TEST_F(Savegame, EmptyPilesAndJokersReadBack) {
  five_seat_deal();
  Gameplay& t = *g.gameplay;
  // Seat 2 takes the whole deck, which leaves that pile empty without losing a card.
  for (Card& c : t.cards)
    if (c.card_position == kDeck) c.card_position = hand_of(2);
  // A joker from a hand goes on top of the stack.
  const auto joker = std::find_if(t.cards.begin(), t.cards.end(), [](const Card& c) {
    return c.card_value == kJoker && c.card_position >= hand_of(1);
  });
  ASSERT_NE(joker, t.cards.end());
  // Copied before the erase, which makes the iterator invalid. Put back at the end of the list,
  // the card is the last of the stack whatever slot it came from.
  Card top = *joker;
  top.card_position = kStack;
  t.cards.erase(joker);
  t.cards.push_back(top);
  save_gameplay(g);
  // An empty pile still writes its key, which tells it from a key that is missing.
  EXPECT_NE(tg.read_ini().find("cards_deck=\"\""), std::string::npos);
  const SavedDeal before = deal_of(g);
  ASSERT_TRUE(resume());
  EXPECT_EQ(card_count(*g.gameplay, kDeck), 0);
  EXPECT_EQ(g.gameplay->cards[card_top(*g.gameplay, kStack, false)], top);
  EXPECT_EQ(deal_of(g), before);
}

TEST_F(Savegame, StartCardsAfterAResumeAreThoseOfAnUnbrokenMatch) {
  struct Case {
    int mode, players, round_total;
    int next_players, next_cards;
  };
  // Fewer seats start with more cards: 7 each for two, 6 for three and 5 for four. A standard
  // match keeps its seats for the next deal and an elimination loses one, so the last case goes
  // from four seats to three and from 5 cards to 6.
  const Case cases[] = {{kStandard, 3, 3, 3, 6},
                        {kElimination, 3, 3, 2, 7},
                        {kStandard, 2, 2, 2, 7},
                        {kElimination, 4, 3, 3, 6}};
  for (const Case& c : cases) {
    five_seat_deal();
    Gameplay& t = *g.gameplay;
    t.player_count = c.players;
    t.current_player = 1;
    // The cards of the seats left out go back to the deck, because a save that lacks a card is
    // refused.
    for (Card& card : t.cards)
      if (card.card_position > hand_of(c.players)) card.card_position = kDeck;
    g.gamecontrol->game_mode = c.mode;
    g.gamecontrol->game_round_total = c.round_total;
    // At least one deal has to follow this one. An elimination loses a seat with each deal and
    // needs two for its last, so four seats in a match of three rounds must be in round 3 - 2 = 1,
    // with deals of four, three and two seats.
    g.gamecontrol->game_round_current =
        c.round_total - (c.mode == kElimination ? c.players - 2 : 1);
    save_gameplay(g);
    ASSERT_TRUE(resume());
    // start_cards is not among the saved keys, so after a resume it has to follow from the number
    // of seats.
    EXPECT_EQ(g.gamecontrol->start_cards, c.players == 2 ? 7 : c.players == 3 ? 6 : 5);
    std::vector<int> points(c.players, 20);
    points[0] = 0;
    testing::end_deal(g, points);
    // The score board has to be there after this step. Once it is marked done, the second step
    // opens the next deal.
    gamecontrol_begin_step(g);
    g.score_board->done = 1;
    gamecontrol_begin_step(g);
    ASSERT_TRUE(g.gameplay);
    EXPECT_EQ(g.gameplay->player_count, c.next_players);
    EXPECT_EQ(g.gameplay->game_cards, c.next_cards);
    // A new deal starts from its beginning, unlike a resumed one, where game_start is 0.
    EXPECT_EQ(g.gameplay->game_start, 1);
  }
}

TEST_F(Savegame, ASuitChooserOpenWhenClosedOpensAgain) {
  five_seat_deal();
  Gameplay& t = *g.gameplay;
  t.current_player = 1;
  t.grab_cards = 0;
  int jack = -1;
  for (int slot = 0; slot < static_cast<int>(t.cards.size()) && jack == -1; ++slot)
    if (t.cards[slot].card_value == kJack && t.cards[slot].card_position == kDeck) jack = slot;
  ASSERT_NE(jack, -1);
  // The jack changes piles and is not added, so the deal keeps its 110 cards.
  t.cards[jack].card_position = hand_of(1);
  ASSERT_EQ(lay_card(g, jack), AfterLay::chooses_suit);
  // The jack's flight lands and the deal is saved, with the chooser open.
  for (int i = 0; i < 2000 && t.move_card_id != -1; ++i) tg.frame();
  ASSERT_EQ(t.move_card_id, -1);
  ASSERT_EQ(t.choose_colour, 1);

  // The test never calls save_gameplay itself, so this resumes from what the game wrote during
  // play.
  ASSERT_TRUE(resume());
  Gameplay& r = *g.gameplay;
  EXPECT_EQ(r.choose_colour, 1);
  EXPECT_EQ(r.current_player, 1);
  EXPECT_EQ(r.force_colour, -1);
  // Once "Game loaded..." has gone, the chooser takes the press and passes the turn on.
  const Rect clubs = suit_area(g, 2);
  for (int i = 0; i < 2000 && r.choose_colour; ++i) {
    // Pressed again in each frame, because a press made while the message shows is not taken.
    tg.press(clubs.x1, clubs.y1);
    tg.frame();
  }
  EXPECT_EQ(r.choose_colour, 0);
  EXPECT_EQ(r.force_colour, kClubs);
  // One step back from seat 1 goes round to the last of the five seats.
  EXPECT_EQ(r.current_player, 5);  // direction -1
  EXPECT_GE(g.frame, 75);
}

// The settings and the save share one file in sections of their own, so deleting the save may take
// out only its section.
TEST_F(Savegame, DeletingKeepsTheSettings) {
  g.window->player_name = "Ann";
  save_setting(g, Setting::name);
  five_seat_deal();
  save_gameplay(g);
  EXPECT_TRUE(savegame_exists(g));
  delete_gameplay(g);
  EXPECT_FALSE(savegame_exists(g));
  g.ini.open();
  EXPECT_EQ(g.ini.read_string("settings", "name", ""), "Ann");
}

// Each case starts from a good save and edits the stored values between open and close. The edited
// section must then be found unchanged under its new name, with the player's name still in the
// settings.
TEST_F(Savegame, DamagedSavegamesAreSetAsideAndTheMenuOpens) {
  using Edit = std::function<void(IniStore&)>;
  // A value given in quotes is stored as text without them, and one given bare as a number:
  // "\"abc\"" stores the text abc, "2.5" the number 2.5. A bare value must be a number, since
  // std::stod throws on other text.
  auto set = [](const std::string& key, const std::string& raw) {
    // Captures by copy, because the edit runs long after the strings passed to set are gone.
    return Edit([=](IniStore& ini) {
      if (!raw.empty() && raw[0] == '"')
        ini.write_string("savegame", key, raw.substr(1, raw.size() - 2));
      else
        ini.write_real("savegame", key, std::stod(raw));
    });
  };
  struct Case {
    const char* what;
    Edit edit;
  };
  const Case cases[] = {
      {"card 52", set("cards_stack", "\"40,52\"")},
      {"card 56", set("cards_stack", "\"40,56\"")},
      {"negative card", set("cards_stack", "\"-1,40\"")},
      {"a token that is no number", set("player2_cards", "\"1,x,2\"")},
      {"an empty token", set("player2_cards", "\"1,,2\"")},
      {"a fraction in a list", set("player2_cards", "\"1.5\"")},
      {"one seat", set("players", "1")},
      {"six seats, more than any table lays out", set("players", "6")},
      {"seven seats", set("players", "7")},
      {"half a seat", set("players", "2.5")},
      {"seat 0 to move", set("current", "0")},
      {"a seat beyond the count", set("current", "6")},
      {"no direction", set("direction", "0")},
      {"direction 2", set("direction", "2")},
      {"suit 4", set("suit", "4")},
      {"suit -2", set("suit", "-2")},
      {"negative points", set("player3_points", "-1")},
      {"fractional points", set("player1_points", "1.5")},
      {"points that are no number", set("player2_points", "\"abc\"")},
      {"a mode of its own", set("mode", "2")},
      {"a round beyond the total", set("round_current", "4")},
      {"an elimination without seats for its deals",
       [](IniStore& ini) {
         // Two seats in the first of three deals: the second would have one.
         std::string hands;
         // The hands of seats 2 to 5 are joined into one list for seat 2, so no card is missing
         // and only the number of seats does not fit the rounds.
         for (int seat = 2; seat <= 5; ++seat) {
           const std::string key = "player" + std::to_string(seat) + "_cards";
           hands += (hands.empty() ? "" : ",") + ini.read_string("savegame", key, "");
         }
         ini.write_string("savegame", "player2_cards", hands);
         ini.write_real("savegame", "players", 2);
         // Seat 4 was to move. Left so, the save would be refused for a seat beyond the count and
         // not for its rounds.
         ini.write_real("savegame", "current", 1);
         ini.write_real("savegame", "mode", 1);
         ini.write_real("savegame", "round_current", 1);
       }},
      {"a penalty beyond the cards in play", set("grab_cards", "100")},
      {"a missing card", set("cards_deck", "\"\"")},
      {"a card too many", set("cards_stack", "\"40,41,42,43,44,45,46,47,48,49,50,51,0\"")},
      {"an empty stack",
       [](IniStore& ini) {
         // The stack's cards move to the deck, so the empty stack is all that is wrong and no card
         // is missing.
         const std::string stack = ini.read_string("savegame", "cards_stack", "");
         ini.write_string("savegame", "cards_stack", "");
         ini.write_string("savegame", "cards_deck",
                          ini.read_string("savegame", "cards_deck", "") + "," + stack);
       }},
      {"a suit chooser open for a computer seat", set("choosing_suit", "1")},
      {"a suit chooser open twice", set("choosing_suit", "2")},
      {"a match between deals with cards in play", set("between_deals", "1")},
      {"between deals half-way", set("between_deals", "0.5")},
      {"a missing key", [](IniStore& ini) {
         // The section itself stays, with the number of seats as its only key.
         ini.delete_section("savegame");
         ini.write_real("savegame", "players", 4);
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.window->player_name = "Zoë";
    save_setting(g, Setting::name);
    five_seat_deal();
    save_gameplay(g);
    g.ini.open();
    c.edit(g.ini);
    g.ini.close();
    // The heading [savegame] is 10 characters long and [savegame_damaged] 18, so both cuts start
    // right after the heading. Both run to the end of the file, so the section set aside has to
    // stand last as well.
    const std::string damaged = tg.read_ini().substr(tg.read_ini().find("[savegame]") + 10);

    EXPECT_FALSE(resume());
    EXPECT_FALSE(g.gamecontrol);
    ASSERT_TRUE(g.menu);
    EXPECT_EQ(g.window->player_name, "Zoë");
    const std::string text = tg.read_ini();
    EXPECT_EQ(text.find("[savegame]"), std::string::npos);
    ASSERT_NE(text.find("[savegame_damaged]"), std::string::npos);
    EXPECT_EQ(text.substr(text.find("[savegame_damaged]") + 18), damaged);
    // The two bytes are ë in UTF-8, so setting a save aside must not change how the settings are
    // written.
    EXPECT_NE(text.find("name=\"Zo\xc3\xab\""), std::string::npos);
  }
}

// A deal saved as a hand empties resumes and ends on the card laid. A special card on top of
// an empty hand was never laid as a finish where the rules refuse it: such a save is set
// aside (resumed, it ended the deal on that card in its first frame).
TEST_F(Savegame, AnEmptyHandResumesOnlyOnACardItMayFinishOn) {
  struct Case {
    const char* what;
    int top, finish_special;
    bool resumes;
  };
  // Twos and jacks are special cards and a five is not. The last case lays the same two as the
  // second, and only the rule makes it a card to finish on.
  const Case cases[] = {{"a five", 5, 0, true},
                        {"a two", 2, 0, false},
                        {"a jack", kJack, 0, false},
                        {"a two where a special card may finish", 2, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.ini.open();
    // Clears what an earlier case set aside, so that the section found at the end comes from this
    // case.
    g.ini.delete_section("savegame_damaged");
    g.ini.close();
    five_seat_deal();
    Gameplay& t = *g.gameplay;
    t.grab_cards = 0;
    t.rules.rule_finish_special = c.finish_special;
    for (Card& card : t.cards)
      if (card.card_position == hand_of(2)) card.card_position = kDeck;
    // The stack's top trades faces with a card of the value wanted, so the decks stay whole.
    Card& top = t.cards[card_top(t, kStack, false)];
    const auto other = std::find_if(t.cards.begin(), t.cards.end(), [&](const Card& k) {
      return k.card_value == c.top && k.card_position != kStack;
    });
    ASSERT_NE(other, t.cards.end());
    // Only colour and value are exchanged. Both cards keep their slot and position, so the piles
    // keep their sizes and order and each face is still there as often as before.
    std::swap(top.card_colour, other->card_colour);
    std::swap(top.card_value, other->card_value);
    save_gameplay(g);

    ASSERT_EQ(resume(), c.resumes);
    if (c.resumes) {
      // Nobody plays a card here: the frames alone must bring the deal to its end, within 200.
      for (int i = 0; i < 200 && !g.gameplay->end_game; ++i) tg.frame();
      EXPECT_EQ(g.gameplay->end_game, 1);
    } else {
      EXPECT_TRUE(g.menu);
      EXPECT_NE(tg.read_ini().find("[savegame_damaged]"), std::string::npos);
    }
  }
}

// The first resume leaves its damaged section in the file, which must not get in the way of a good
// save written beside it.
TEST_F(Savegame, AValidSavegameStillResumesAfterTheDamagedOneWasSetAside) {
  five_seat_deal();
  save_gameplay(g);
  g.ini.open();
  g.ini.write_real("savegame", "direction", 3);
  g.ini.close();
  EXPECT_FALSE(resume());
  five_seat_deal();
  save_gameplay(g);
  EXPECT_TRUE(resume());
}

}  // namespace
}  // namespace pesten
