// SPDX-License-Identifier: GPL-3.0-or-later
// The turns: seat 1's presses on its hand, the deck and the suit chooser, and the computer
// seats' wait.
#include <gtest/gtest.h>

#include "core/metrics.h"
#include "support/table_setup.h"
#include "table/hit_areas.h"
#include "table/seat_layout.h"
#include "table/step_gates.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

using testing::cards_at;
using TurnTest = testing::TableTest;

// Twelve cards overlap at 800 x 480: spacing 42 for cards 64 wide.
const std::initializer_list<const char*> kTwelve = {"3S", "4S", "5S", "6S", "9S", "10S",
                                                    "QS", "KS", "3C", "4C", "5C", "6C"};

TEST_F(TurnTest, OverlappingCardsHitTheLaterOne) {
  Gameplay& t = place({cards_at(kDeck, {"4H"}), cards_at(kStack, {"9C"}),
                       cards_at(hand_of(1), kTwelve), cards_at(hand_of(2), {"KH"})},
                      2, 1);
  const SeatVector v = set_player_drawing_coordinates(g(), 1);
  ASSERT_EQ(v.player_cw, 42);
  const std::vector<int> hand = get_cards(t, hand_of(1));
  // Card 4 spans 169 + 168 +- 32; card 5 begins 42 to the right of card 4's left edge.
  const double left4 = v.player_xx + 4 * 42 - 32, y = v.player_yy;
  EXPECT_EQ(seat1_card_at(g(), left4, y), hand[4]);
  EXPECT_EQ(seat1_card_at(g(), left4 + 41.9, y), hand[4]);
  EXPECT_EQ(seat1_card_at(g(), left4 + 42, y), hand[5]);  // the border belongs to both
  EXPECT_EQ(seat1_card_at(g(), left4 + 42, y - 48), hand[5]);
  EXPECT_EQ(seat1_card_at(g(), left4 + 42, y - 48.1), -1);
  EXPECT_EQ(seat1_card_at(g(), v.player_xx + 11 * 42 + 32, y), hand[11]);
  EXPECT_EQ(seat1_card_at(g(), v.player_xx + 11 * 42 + 32.1, y), -1);
}

TEST_F(TurnTest, PressActsOnTheLaterCardAndARefusalEndsThere) {
  Gameplay& t = place({cards_at(kDeck, {"4H"}), cards_at(kStack, {"6D"}),
                       cards_at(hand_of(1), kTwelve), cards_at(hand_of(2), {"KH", "QH"})},
                      2, 1);
  ASSERT_TRUE(settle());
  const SeatVector v = set_player_drawing_coordinates(g(), 1);
  // Where 6S (index 3, matches by value) and 9S (index 4, does not) overlap: 9S is hit.
  const double overlap = v.player_xx + 4 * 42 - 32 + 5;
  tg.press(overlap, v.player_yy);
  tg.frame();
  EXPECT_EQ(t.message_text, "Invalid card...");
  EXPECT_TRUE(g().audio.is_playing(SoundId::wrong));
  EXPECT_EQ(card_count(t, hand_of(1)), 12);
  EXPECT_EQ(t.current_player, 1);
  tg.release(overlap, v.player_yy);
  tg.frame();
  // Left of the overlap the six is hit and laid.
  tg.press(overlap - 10, v.player_yy);
  tg.frame();
  EXPECT_EQ(names(kStack), (std::vector<std::string>{"6D", "6S"}));
  EXPECT_EQ(t.current_player, 2);
}

TEST_F(TurnTest, RefusedPressesExplainAndKeepTheTurn) {
  struct Case {
    const char* top;
    int grab;
    std::initializer_list<const char*> hand;
    const char* message;
  };
  const Case cases[] = {
      {"2S", 2, {"9S", "KD"}, "Choose a 2 or a joker..."},
      {"2S", 2, {"9H", "KD"}, "Invalid card..."},
      {"7C", 0, {"7H"}, "You can not end the game with a special card!"},
  };
  for (const Case& c : cases) {
    Gameplay& t =
        place({cards_at(kDeck, {"4H"}), cards_at(kStack, {c.top}), cards_at(hand_of(1), c.hand),
               cards_at(hand_of(2), {"KH", "QH"}), cards_at(hand_of(3), {"KC"})},
              3, 1);
    t.grab_cards = c.grab;
    ASSERT_TRUE(settle()) << c.top;
    const std::vector<int> hand = get_cards(t, hand_of(1));
    // The first card of the hand in sorted order is the one asked about.
    const Rect r = seat1_card_area(g(), 0);
    tg.press(r.x1 + 1, (r.y1 + r.y2) / 2);
    tg.frame();
    EXPECT_EQ(t.message_text, c.message) << c.top;
    EXPECT_EQ(card_count(t, hand_of(1)), static_cast<int>(c.hand.size())) << c.top;
    EXPECT_EQ(t.current_player, 1);
    tg.frames(30);
  }
}

TEST_F(TurnTest, DeckAreaFollowsThePile) {
  const Metrics land = metrics_for(800, 480);
  const Rect r = deck_area(land, 12);
  EXPECT_DOUBLE_EQ(r.x1, 400 - 2 * 64 + 0.2 * 12);
  EXPECT_DOUBLE_EQ(r.y1, 240 - 48 + 0.1 * 12);
  EXPECT_DOUBLE_EQ(r.x2 - r.x1, 64);
  const Rect p = deck_area(metrics_for(480, 800), 10);
  EXPECT_DOUBLE_EQ((p.x1 + p.x2) / 2, 240 + 2);
  EXPECT_DOUBLE_EQ((p.y1 + p.y2) / 2, 400 - 1.5 * 96 + 1);

  // A press on the moved corner draws; one just left of it, inside the unmoved pile, does not.
  Gameplay& t = place(
      {cards_at(kDeck, {"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "KS"}),
       cards_at(kStack, {"9C"}), cards_at(hand_of(1), {"3H", "4H"}),
       cards_at(hand_of(2), {"KH", "QH"})},
      2, 1);
  ASSERT_TRUE(settle());
  tg.press(r.x1 - 0.5, r.y1 + 10);
  tg.frame();
  EXPECT_EQ(card_count(t, hand_of(1)), 2);
  tg.release(r.x1 - 0.5, r.y1 + 10);
  tg.frame();
  tg.press(r.x1, r.y1);
  tg.frame();
  EXPECT_EQ(card_count(t, hand_of(1)), 3);
  EXPECT_EQ(t.current_player, 2);
}

TEST_F(TurnTest, SuitChooserTakesThePressAndPassesTheTurn) {
  Gameplay& t =
      place({cards_at(kDeck, {"4H"}), cards_at(kStack, {"9C"}), cards_at(hand_of(1), {"JC", "KD"}),
             cards_at(hand_of(2), {"KH"}), cards_at(hand_of(3), {"KS"})},
            3, 1);
  t.game_direction = -1;
  ASSERT_TRUE(settle());
  const Rect jack = seat1_card_area(g(), 0);
  tap(jack.x1 + 1, (jack.y1 + jack.y2) / 2);
  EXPECT_EQ(names(kStack).back(), "JC");
  EXPECT_EQ(t.choose_colour, 1);
  ASSERT_TRUE(settle());
  // The hand does not react while the chooser is open.
  const Rect king = seat1_card_area(g(), 0);
  tap((king.x1 + king.x2) / 2, (king.y1 + king.y2) / 2);
  EXPECT_EQ(card_count(t, hand_of(1)), 1);
  EXPECT_EQ(t.choose_colour, 1);
  const Rect clubs = suit_area(g(), 2);
  EXPECT_DOUBLE_EQ(clubs.x1, 543.8);  // right of the stack
  tg.press(clubs.x2, clubs.y2);       // borders count
  tg.frame();
  EXPECT_EQ(t.choose_colour, 0);
  EXPECT_EQ(t.force_colour, kClubs);
  EXPECT_EQ(t.current_player, 3);
  EXPECT_EQ(suit_at(g(), suit_area(g(), 1).x1, suit_area(g(), 1).y1), kDiamonds);
  EXPECT_EQ(suit_at(g(), suit_area(g(), 3).x2 + 1, 0.5 * 480), -1);
}

// The message banner hides the chooser; a press on it then does nothing, and the
// autoplayer's gate agrees frame by frame with what the chooser takes.
TEST_F(TurnTest, SuitChooserHiddenByAMessageTakesNoPress) {
  Gameplay& t = place({cards_at(kDeck, {"4H"}), cards_at(kStack, {"JC"}),
                       cards_at(hand_of(1), {"KD", "3S"}), cards_at(hand_of(2), {"KH"})},
                      2, 1);
  t.choose_colour = 1;
  message_create(g(), "Play another card...");
  const Rect clubs = suit_area(g(), 2);
  const auto message_drawn = [&] {
    for (const DrawCall& c : tg.draw.named("text"))
      if (c.text == "Play another card...") return true;
    return false;
  };
  int hidden_frames = 0;
  for (int i = 0; i < 200 && t.choose_colour; ++i) {
    const bool may_act = seat1_may_act(g());
    tg.press((clubs.x1 + clubs.x2) / 2, (clubs.y1 + clubs.y2) / 2);
    tg.frame();
    EXPECT_EQ(may_act, t.choose_colour == 0) << "frame " << i;
    if (t.choose_colour) {
      ++hidden_frames;
      EXPECT_TRUE(message_drawn()) << "a press on a shown chooser was not taken, frame " << i;
      EXPECT_EQ(t.force_colour, -1);
      EXPECT_EQ(t.current_player, 1);
    } else {
      EXPECT_FALSE(message_drawn()) << "the press was taken under the message";
    }
  }
  EXPECT_GT(hidden_frames, 60);
  EXPECT_EQ(t.choose_colour, 0);
  EXPECT_EQ(t.force_colour, kClubs);
  EXPECT_EQ(t.current_player, 2);
}

struct WaitCase {
  int fps;
  int acts_on;  // the counted frame in which the computer acts
};

class ComputerWait : public testing::TableTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(ComputerWait, ActsOnTheFirstCountedFrameAfterTheWait) {
  tg.runtime.set_frame_rate(GetParam().fps);
  Gameplay& t = place({cards_at(kDeck, {"4H"}), cards_at(kStack, {"9C"}),
                       cards_at(hand_of(1), {"KH", "QH"}), cards_at(hand_of(2), {"3C", "KD"})},
                      2, 2);
  // A sound's frames do not count: the table waits them out before the turn.
  g().audio.play(SoundId::take_card_1);
  int waited = 0;
  while (g().audio.is_playing(SoundId::take_card_1)) tg.frame(), ++waited;
  EXPECT_EQ(t.turn_time, 0);
  tg.frames(GetParam().acts_on - 1);
  EXPECT_EQ(card_count(t, hand_of(2)), 2);
  tg.frame();
  EXPECT_EQ(card_count(t, hand_of(2)), 1);
  EXPECT_EQ(names(kStack).back(), "3C");
  EXPECT_EQ(t.turn_time, 0);
  EXPECT_EQ(t.current_player, 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, ComputerWait, ::testing::Values(WaitCase{60, 46}, WaitCase{30, 23}),
                         [](const auto& info) { return std::to_string(info.param.fps) + "_fps"; });

TEST_F(TurnTest, ComputerWaitsOutAMessageThenPlaysAgainAfterASeven) {
  Gameplay& t =
      place({cards_at(kDeck, {"4H"}), cards_at(kStack, {"9C"}), cards_at(hand_of(1), {"KH", "QH"}),
             cards_at(hand_of(2), {"7C", "3C", "KD"})},
            2, 2);
  t.player_name[1] = "Emma";
  message_create(g(), "Invalid card...");  // as a refused press of seat 1 would
  tg.frames(74);
  EXPECT_EQ(card_count(t, hand_of(2)), 3);
  tg.frame();  // the message runs out in this frame
  EXPECT_EQ(names(kStack).back(), "7C");
  EXPECT_EQ(t.message_text, "Emma plays again");
  EXPECT_EQ(t.current_player, 2);
  // After the card's sound and flight the seat waits out the new message.
  int frames = 0;
  while (card_count(t, hand_of(2)) == 2 && frames < 500) tg.frame(), ++frames;
  EXPECT_EQ(names(kStack).back(), "3C");
  EXPECT_GE(frames, 75);
  EXPECT_EQ(t.current_player, 1);
}

TEST_F(TurnTest, ComputerTakesAPenaltyThenDecidesAgain) {
  Gameplay& t = place({cards_at(kDeck, {"4H", "5H", "6H"}), cards_at(kStack, {"2C"}),
                       cards_at(hand_of(1), {"KH", "QH"}), cards_at(hand_of(2), {"9S", "KS"})},
                      2, 2);
  t.grab_cards = 2;
  for (int i = 0; i < 1000 && t.current_player == 2; ++i) tg.frame();
  EXPECT_EQ(t.grab_cards, 0);
  // Two penalty cards in, then no card matches the two of clubs: it draws one.
  EXPECT_EQ(card_count(t, hand_of(2)), 2 + 2 + 1);
  EXPECT_EQ(t.current_player, 1);
}

TEST_F(TurnTest, ComputerWithALastSevenOrTwoSeatAceDraws) {
  for (const char* last : {"7C", "AC"}) {
    Gameplay& t = place({cards_at(kDeck, {"4H", "5H"}), cards_at(kStack, {"9C"}),
                         cards_at(hand_of(1), {"KH", "QH"}), cards_at(hand_of(2), {last})},
                        2, 2);
    for (int i = 0; i < 200 && t.current_player == 2; ++i) tg.frame();
    EXPECT_EQ(card_count(t, hand_of(2)), 2) << last;
    EXPECT_EQ(names(kStack), (std::vector<std::string>{"9C"})) << last;
  }
}

}  // namespace
}  // namespace pesten
