// SPDX-License-Identifier: GPL-3.0-or-later
// The table's messages say whose move they speak of, end with that turn, and change with the
// card that causes them when it lands; the suit sign likewise.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/table_setup.h"
#include "table/play.h"
#include "table/table_pile.h"
#include "table/table_signs.h"

namespace pesten {
namespace {

using testing::cards_at;

struct Messages : testing::TableTest {
  // The text drawn in white (the banner's words, not their shadow) with its opacity; none
  // when the text is not drawn.
  std::optional<double> drawn(const std::string& text) {
    std::optional<double> alpha;
    for (const DrawCall& c : tg.draw.named("text"))
      if (c.text == text && c.colour == kWhite) alpha = c.alpha;
    return alpha;
  }
  // The suit sign's glyph, drawn in the suit's colour at the window's middle (the card
  // faces are drawn with the same glyphs).
  bool sign(const std::string& glyph) {
    for (const DrawCall& c : tg.draw.named("text"))
      if (c.text == glyph && c.args[0] == 400 && c.args[1] == 240) return true;
    return false;
  }
  // Frames until the card in flight has landed.
  void land() {
    for (int i = 0; i < 300 && table().move_card_id != -1; ++i) tg.frame();
    ASSERT_EQ(table().move_card_id, -1);
  }
  Gameplay& four_seats(std::initializer_list<const char*> seat2, int current) {
    Gameplay& t = place({cards_at(kDeck, {"4H", "6D", "9S"}), cards_at(kStack, {"5S"}),
                         cards_at(hand_of(1), {"KH", "QH", "3D"}), cards_at(hand_of(2), seat2),
                         cards_at(hand_of(3), {"KC", "4C"}), cards_at(hand_of(4), {"KD", "4D"})},
                        4, current);
    t.player_name = {"You", "Emma", "John", "Mary", "", ""};
    return t;
  }
};

// Who each effect speaks of: seat 1 keeps its old words, a computer seat is named, and an
// eight names the seat it skips.
TEST_F(Messages, NameTheSeatTheyAreAbout) {
  struct Case {
    const char* laid;
    int seat, direction;
    const char* said;
  };
  for (const Case& c :
       {Case{"7S", 2, 1, "Emma plays again"}, Case{"7S", 1, 1, "Play another card..."},
        Case{"AS", 3, 1, "John changes the direction"}, Case{"AS", 1, 1, "Change the direction..."},
        Case{"8S", 2, 1, "John misses a turn"}, Case{"8S", 4, 1, "You miss a turn"},
        Case{"8S", 1, -1, "Mary misses a turn"}, Case{"8S", 2, -1, "You miss a turn"}}) {
    Gameplay& t = four_seats({"KS", "9D"}, c.seat);
    t.game_direction = c.direction;
    const std::vector<Card> laid = cards_at(hand_of(c.seat), {c.laid});
    t.cards.push_back(laid[0]);
    lay_card(g(), static_cast<int>(t.cards.size()) - 1);
    EXPECT_EQ(t.message_text, c.said) << c.laid << " by seat " << c.seat;
  }
}

// A computer's jack names the suit in force: the level's when it picks one, else the
// table's random one.
TEST_F(Messages, AComputersJackNamesTheSuitInForce) {
  Gameplay& t = four_seats({"JS", "9D"}, 2);
  lay_card(g(), get_cards(t, hand_of(2)).front(), [] { return std::optional<int>(kHearts); });
  EXPECT_EQ(t.force_colour, kHearts);
  EXPECT_EQ(t.message_text, "Emma chooses hearts");

  Gameplay& u = four_seats({"JS", "9D"}, 2);
  lay_card(g(), get_cards(u, hand_of(2)).front());
  const char* names[] = {"spades", "clubs", "diamonds", "hearts"};
  ASSERT_GE(u.force_colour, 0);
  EXPECT_EQ(u.message_text, std::string("Emma chooses ") + names[u.force_colour]);
}

// The penalty banner says who takes how many, one card or more.
TEST_F(Messages, PenaltyBannerNamesTheSeatToMove) {
  struct Case {
    int seat, cards;
    const char* text;
  };
  for (const Case& c : {Case{1, 2, "You draw 2 cards"}, Case{1, 1, "You draw 1 card"},
                        Case{3, 5, "John draws 5 cards"}, Case{3, 1, "John draws 1 card"}}) {
    Gameplay& t = four_seats({"KS"}, c.seat);
    t.grab_cards = c.cards;
    EXPECT_EQ(penalty_words(t)(), c.text);
  }
}

// A computer's seven: the banner and the sign stay as they were while the card sounds and
// flies, and change when it lands.
TEST_F(Messages, SignAndBannerChangeWhenTheCardLands) {
  Gameplay& t = four_seats({"5H", "9D"}, 2);
  message_create(g(), "Invalid card...");
  tg.frame();
  ASSERT_TRUE(drawn("Invalid card..."));
  ASSERT_TRUE(sign("\u2660"));
  t.message_timeout = 0;  // the computer's wait is over
  t.turn_time = 1000;
  tg.frame();
  ASSERT_EQ(names(kStack).back(), "5H");
  for (int i = 0; t.move_card_id != -1 && i < 300; ++i) {
    EXPECT_TRUE(sign("\u2660")) << "frame " << i;
    EXPECT_FALSE(sign("\u2665")) << "frame " << i;
    tg.frame();
  }
  tg.frame();
  EXPECT_TRUE(sign("\u2665"));
  EXPECT_FALSE(sign("\u2660"));
}

// A two from a computer: its penalty banner shows once the two lands, naming the next seat.
TEST_F(Messages, PenaltyBannerWaitsForTheTwo) {
  Gameplay& t = four_seats({"2S", "9D"}, 4);
  t.cards.push_back(cards_at(hand_of(4), {"2S"})[0]);
  lay_card(g(), static_cast<int>(t.cards.size()) - 1);
  ASSERT_EQ(t.current_player, 1);
  ASSERT_EQ(t.grab_cards, 2);
  tg.frame();
  EXPECT_FALSE(drawn("You draw 2 cards")) << "before the two lands";
  land();
  tg.frame();
  EXPECT_EQ(drawn("You draw 2 cards"), 1.0);
}

// A refusal ends with seat 1's next move; the penalty banner it hid shows again at once.
TEST_F(Messages, AMessageEndsWithTheTurnItSpeaksOf) {
  Gameplay& t = four_seats({"KS"}, 1);
  t.grab_cards = 2;
  message_create(g(), "Choose a 2 or a joker...");
  tg.frames(20);
  ASSERT_TRUE(drawn("Choose a 2 or a joker..."));
  EXPECT_FALSE(drawn("You draw 2 cards"));
  start_taking_penalty(g());
  tg.frame();
  EXPECT_FALSE(drawn("Choose a 2 or a joker..."));
  EXPECT_TRUE(drawn("You draw 1 card") || drawn("You draw 2 cards"));
}

// A message that arrives while the deck is shuffled shows at full strength.
TEST_F(Messages, AMessageDuringTheShuffleIsNotAGhost) {
  Gameplay& t = four_seats({"KS"}, 3);
  message_create(g(), "John forgot to call! 2 cards...");
  t.shuffle_cards = 1;
  tg.frames(12);  // past the fade-in
  ASSERT_EQ(t.shuffle_cards, 1);
  EXPECT_EQ(drawn("John forgot to call! 2 cards..."), 1.0);
}

// While the deal is dealt, no sign shows before the stack's first card has landed.
TEST_F(Messages, NoSignBeforeTheStackHasACard) {
  Gameplay& t = place({cards_at(kDeck, {"4H", "6D", "9S", "KC"}), cards_at(hand_of(1), {"KH"}),
                       cards_at(hand_of(2), {"QS"})},
                      2, 1);
  t.game_start = 1;
  t.game_cards = 1;
  tg.frame();
  for (const char* glyph : {"\u2660", "\u2665", "\u2666", "\u2663"}) EXPECT_FALSE(sign(glyph));
  land();
  tg.frame();
  EXPECT_EQ(card_count(t, kStack), 1);
  EXPECT_TRUE(sign("\u2663"));
}

}  // namespace
}  // namespace pesten
