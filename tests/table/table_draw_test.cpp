// SPDX-License-Identifier: GPL-3.0-or-later
// The table's draw, checked through the recorded drawing calls.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/frame.h"
#include "help/help.h"
#include "menu/menu.h"
#include "support/table_scene.h"
#include "table/seat_layout.h"
#include "table/table_geometry.h"
#include "table/table_pile.h"
#include "window/card_atlas.h"

namespace pesten {
namespace {

using testing::DrawnCard;
using testing::TableScene;

bool layout_built(const Game& g) {
  return set_player_drawing_coordinates(g, 1).player_cw > 0;
}

// Deck 12, stack 8, hands 10, 9, 8, 8: the deck block stays at the list's front.
struct Table : ::testing::Test {
  TableScene s;
  Gameplay& t = s.table();
  void SetUp() override {
    s.give(kStack, 8);
    s.give(hand_of(1), 10);
    s.give(hand_of(2), 9);
    s.give(hand_of(3), 8);
    s.give(hand_of(4), 8);
  }
  std::vector<DrawCall> texts(const std::string& text) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : s.calls().named("text"))
      if (c.text == text) out.push_back(c);
    return out;
  }
};

TEST_F(Table, PilesDrawOneLayerPerFiveCards) {
  ASSERT_EQ(card_count(t, kDeck), 12);
  const auto cards = s.draw();
  // The deck: 3 backs, stepping (1, 0.5) from the deck point (upright cards are placed on
  // whole pixels).
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(cards[j].cell, 55);
    EXPECT_DOUBLE_EQ(cards[j].x, 304 + j);
    EXPECT_NEAR(cards[j].y, 240 + 0.5 * j, 0.5);
  }
  // The stack: 2 layers of its top card's face.
  const int top = atlas_face_cell(t.cards[card_top(t, kStack, false)]);
  for (int j = 3; j < 5; ++j) {
    EXPECT_EQ(cards[j].cell, top);
    EXPECT_DOUBLE_EQ(cards[j].x, 496 + (j - 3));
  }
  EXPECT_EQ(cards.size(), 5u + 10 + 9 + 8 + 8);
  EXPECT_EQ(pile_layers(55), 11);
  EXPECT_EQ(pile_layers(0), 0);
}

TEST_F(Table, DrawnCardFliesFromTheDeckTopRoundedUp) {
  s.give(hand_of(1), 1);
  t.move_card_id = 11;
  t.move_card_op = kDeck;
  t.move_card_perc = 0;
  const auto cards = s.draw();
  EXPECT_EQ(card_count(t, kDeck), 11);  // still three layers: the flight starts past them
  const DrawnCard* flying = nullptr;
  for (const DrawnCard& c : cards)
    if (c.x == 307 && c.y == 242) flying = &c;
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->scale, 1);

  t.move_card_perc = 30;
  bool found = false;
  for (const DrawnCard& c : s.draw())
    if (std::abs(c.scale - 1.12) < 1e-9) found = true;
  EXPECT_TRUE(found);
}

TEST(FlightCurve, PositionAndScale) {
  EXPECT_DOUBLE_EQ(flight_scale(0), 1);
  EXPECT_DOUBLE_EQ(flight_scale(30), 1.12);
  EXPECT_DOUBLE_EQ(flight_scale(50), 1.2);
  EXPECT_DOUBLE_EQ(flight_scale(100), 1);
  const Point p = flight_position({100, 200}, {300, 0}, 25);
  EXPECT_DOUBLE_EQ(p.x, 150);
  EXPECT_DOUBLE_EQ(p.y, 150);
}

TEST(TableFlight, CardLaidOnAnEmptyStackTurnsAndLandsOnThePilePoint) {
  TableScene s;
  Gameplay& t = s.table();
  s.give(hand_of(2), 5);
  // Seat 2 lays its first card: it goes to the end of the list as the stack's only card.
  int slot = -1;
  for (int i = 0; i < int(t.cards.size()); ++i)
    if (t.cards[i].card_position == hand_of(2)) slot = i;
  Card c = t.cards[slot];
  c.card_position = kStack;
  t.cards.erase(t.cards.begin() + slot);
  t.cards.push_back(c);
  t.move_card_id = int(t.cards.size()) - 1;
  t.move_card_op = hand_of(2);
  const SeatVector v = set_player_drawing_coordinates(s.g, 2);

  t.move_card_perc = 50;
  auto cards = s.draw();
  ASSERT_EQ(cards.size(), 10u + 4 + 1);  // 10 deck layers, 4 cards in hand, the flying one
  const DrawnCard& flying = cards.back();
  EXPECT_NEAR(flying.rotation, v.player_rr / 2, 1e-9);
  EXPECT_NEAR(flying.scale, 1.2, 1e-9);
  const Point start = seat_card_centre(v, 2, 4);  // the slot after the hand's last card
  EXPECT_NEAR(flying.x, (start.x + 496) / 2, 1e-9);

  t.move_card_perc = 100;
  cards = s.draw();
  EXPECT_NEAR(cards.back().x, 496, 1e-9);  // no pile drawn, so the stack point itself
  EXPECT_NEAR(cards.back().y, 240, 1e-9);
  EXPECT_NEAR(cards.back().rotation, 0, 1e-9);
}

TEST_F(Table, ComputerHandsAreBacksUnlessTheDealIsOver) {
  auto cards = s.draw();
  int backs = 0;
  for (const DrawnCard& c : cards) backs += c.cell >= 55;
  EXPECT_EQ(backs, 3 + 9 + 8 + 8);

  t.end_game = t.cheat = 1;
  cards = s.draw();
  EXPECT_EQ(cards.size(), 10u + 9 + 8 + 8);  // no piles
  for (const DrawnCard& c : cards) EXPECT_LT(c.cell, 55);
  EXPECT_EQ(s.calls().named("sprite").size(), 1u);  // the arrow, no help icon
  EXPECT_EQ(texts("\u2660").size(), 0u);            // no suit indicator
  if (layout_built(s.g)) {
    EXPECT_FALSE(texts("Seat 3").empty());  // names still drawn
  }
}

TEST_F(Table, MenuHidesTheTableAndHelpHidesTheOverlays) {
  t.grab_cards = 2;
  s.draw();
  EXPECT_EQ(texts("You draw 2 cards").size(), 2u);  // shadow and text
  s.g.help = std::make_unique<Help>();
  auto cards = s.draw();
  EXPECT_FALSE(cards.empty());
  EXPECT_TRUE(texts("You draw 2 cards").empty());
  s.g.help.reset();
  // The frame draws the table under the in-game menu, without its overlays, and not at all
  // under the main menu.
  const auto frame_cards = [&] {
    s.t.draw.calls.clear();
    draw_frame(s.g);
    return testing::drawn_cards(s.t.draw, s.g.window->sprite_cards, s.m);
  };
  s.g.menu = std::make_unique<Menu>();
  EXPECT_TRUE(frame_cards().empty());
  s.g.menu->in_game = 1;
  EXPECT_EQ(frame_cards().size(), cards.size());
  EXPECT_TRUE(texts("Draw 2 cards...").empty());
}

TEST_F(Table, TurnArrowAndHelpIcon) {
  t.current_player = 2;
  t.game_direction = -1;
  s.draw();
  const auto sprites = s.calls().named("sprite");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].args[0], double(SpriteId::arrow));
  EXPECT_DOUBLE_EQ(sprites[0].args[2], 800 - 1.5 * 96);
  // Pointing down, it stands below seat 2's name, clear of it.
  const Rect name = name_box(s.g, 2);
  EXPECT_GT(sprites[0].args[3] - 0.3 * 0.8 * 256 / 2, name.y2);
  EXPECT_DOUBLE_EQ(sprites[0].args[6], 270);  // seat 2's 90, turned round for direction -1
  EXPECT_EQ(sprites[1].args[0], double(SpriteId::help));
  EXPECT_DOUBLE_EQ(sprites[1].args[2], 800 - 32 * 0.8);

  TableScene store(800, 480, PlatformKind::store);
  store.draw();
  EXPECT_EQ(store.calls().named("sprite").size(), 1u);
}

TEST(ArrowPlace, FiveSeatsLandscape) {
  const Metrics m = metrics_for(800, 480);
  const ArrowPlace a = arrow_place(m, 5, 3);
  EXPECT_DOUBLE_EQ(a.at.x, 600);
  EXPECT_DOUBLE_EQ(a.at.y, 1.8 * 96);
  EXPECT_EQ(a.angle, 165);
  EXPECT_DOUBLE_EQ(arrow_place(m, 5, 5).at.y, 240 + 80);
  EXPECT_EQ(arrow_place(metrics_for(480, 800), 5, 3).angle, 90);
}

TEST_F(Table, SuitIndicator) {
  // A joker on top and no suit chosen: four small suits.
  Card joker = {kRedJoker, kJoker, kStack};
  t.cards.push_back(joker);
  s.draw();
  for (const char* glyph : {"\u2660", "\u2665", "\u2666", "\u2663"}) {
    const auto found = texts(glyph);
    ASSERT_FALSE(found.empty()) << glyph;
    const DrawCall& c = found.back();
    EXPECT_DOUBLE_EQ(c.args[2], 0.4 * 0.8);
    EXPECT_NEAR(std::abs(c.args[0] - 400), 12 * 0.8, 1e-9);
  }
  // Hearts chosen with a jack: one large red heart whatever lies on top.
  t.force_colour = kHearts;
  s.draw();
  const auto heart = texts("\u2665");
  ASSERT_EQ(heart.size(), 1u);
  EXPECT_EQ(heart[0].colour, kRed);
  EXPECT_DOUBLE_EQ(heart[0].args[2], 0.8);
  EXPECT_EQ(heart[0].args[5], double(FontId::ace));
}

TEST_F(Table, ShuffleBannerAtThirtyFivePercent) {
  t.shuffle_cards = 1;
  t.shuffle_perc = 35;
  const auto cards = s.draw();
  std::vector<DrawnCard> banner;
  for (const DrawnCard& c : cards)
    if (c.scale < 0.4 + 1e-9) banner.push_back(c);
  ASSERT_EQ(banner.size(), 15u);
  // The box is too low for cards of 0.4 CH that lean: they shrink to fit it.
  const double shrink = banner[0].scale / 0.4;
  EXPECT_LT(shrink, 1);
  const auto boxes = s.calls().named("round_rect");
  ASSERT_FALSE(boxes.empty());
  const std::vector<DrawCall> box{boxes.back()};  // drawn after the names' backings
  // Below the piles or, where seat 1's name and turn arrow take that room, above them; clear
  // of the suit sign between them.
  const Rect deck = pile_box(s.m, true);
  EXPECT_TRUE(box[0].args[1] > 240 + 48 + 5 || box[0].args[3] < deck.y1);
  const double middle = (box[0].args[1] + box[0].args[3]) / 2;
  const double w = 150 * 0.5 * 0.8 + 2 * 64;  // "Shuffling cards" at 10 pixels a letter
  const double left_x = (800 - w + 64) / 2 + 0.4 * 64 - 0.4 * 64;
  const double right_x = (800 - w + 64) / 2 + 0.4 * 64 + 0.4 * 64;
  for (int k = 0; k < 15; ++k) {
    const int i = 12 - k;
    const DrawnCard& c = banner[k];
    EXPECT_EQ(c.cell, 55);
    EXPECT_DOUBLE_EQ(c.alpha, 1);
    EXPECT_DOUBLE_EQ(c.scale, banner[0].scale);
    // Climbing round the box's middle.
    EXPECT_NEAR(c.y, middle + (0.1 * (13 - i) - 0.8) * shrink, 1e-9) << i;
    if (i <= 2) {
      EXPECT_NEAR(c.x, left_x, 1e-9) << i;
      EXPECT_NEAR(c.rotation, 11.4, 1e-9) << i;
    } else if (i == 3) {
      EXPECT_NEAR(c.x, (left_x + right_x) / 2, 1e-9);
      EXPECT_NEAR(c.rotation, 5, 1e-9);
    } else {
      EXPECT_NEAR(c.x, right_x, 1e-9) << i;
      EXPECT_NEAR(c.rotation, -1.4, 1e-9) << i;
    }
  }
  EXPECT_DOUBLE_EQ(box[0].args[0], (800 - w) / 2);
  EXPECT_DOUBLE_EQ(box[0].alpha, 0.75);
  EXPECT_DOUBLE_EQ(shuffle_opacity(5), 0.375);
  EXPECT_DOUBLE_EQ(shuffle_opacity(95), 0.375);
}

TEST_F(Table, MessageFadesAndHidesPenaltyAndSuitChoice) {
  t.message_text = "Hello";
  t.grab_cards = 4;
  t.choose_colour = 1;
  t.message_timeout = 70;
  s.draw();
  auto hello = texts("Hello");
  ASSERT_EQ(hello.size(), 2u);
  EXPECT_DOUBLE_EQ(hello[0].alpha, 0.25);  // the shadow
  EXPECT_EQ(hello[0].colour, kBlack);
  EXPECT_DOUBLE_EQ(hello[1].alpha, 0.5);
  EXPECT_EQ(hello[1].colour, kWhite);
  EXPECT_TRUE(texts("You draw 4 cards").empty());
  EXPECT_TRUE(texts("Choose a new suit...").empty());

  t.message_timeout = 75;
  s.draw();
  EXPECT_DOUBLE_EQ(texts("Hello")[1].alpha, 0);
  t.message_timeout = 1;
  s.draw();
  EXPECT_TRUE(texts("Hello").empty());
  EXPECT_FALSE(texts("You draw 4 cards").empty());
  EXPECT_DOUBLE_EQ(message_opacity(5), 0.5);
  EXPECT_DOUBLE_EQ(message_opacity(40), 1);
}

TEST_F(Table, PenaltyBannerShadowSitsBelowRight) {
  t.grab_cards = 4;
  s.draw();
  const auto draw4 = texts("You draw 4 cards");
  ASSERT_EQ(draw4.size(), 2u);
  EXPECT_NEAR(draw4[0].args[0] - draw4[1].args[0], 3 * 0.8, 1e-9);
  EXPECT_NEAR(draw4[0].args[1] - draw4[1].args[1], 2 * 0.8, 1e-9);
  EXPECT_DOUBLE_EQ(draw4[0].alpha, 0.5);
  EXPECT_DOUBLE_EQ(draw4[1].alpha, 1);
  const auto box = s.calls().named("round_rect").back();
  const double w = 16 * 10 * 0.4;
  EXPECT_DOUBLE_EQ(box.args[0], 400 - 0.6 * w);
  // A tenth of the window tall, above the piles and below the top seat's name, which the old
  // place at 0.25 H overlapped.
  EXPECT_DOUBLE_EQ(box.args[3] - box.args[1], 0.1 * 480);
  EXPECT_GT(box.args[1], name_box(s.g, 3).y2);
  EXPECT_LT(box.args[3], pile_box(s.m, true).y1);
}

TEST_F(Table, SuitChooserButtons) {
  t.choose_colour = 1;
  t.game_start = 0;
  // Two columns beside the piles at 800 x 480: the deck's whole pile starts at x 272, the
  // stack's ends at 539 (eleven layers and the deck's climb), each 4.8 pixels away; raised
  // 9.6 pixels, to stand 4.8 above seat 1's ten cards as high as a lifted one (364.8).
  struct Button {
    double x1, y1, x2, y2;
  };
  const Button at[] = {{163.2, 177.6, 267.2, 264},
                       {163.2, 273.6, 267.2, 360},
                       {543.8, 177.6, 647.8, 264},
                       {543.8, 273.6, 647.8, 360}};
  s.g.input.pointer_x = at[1].x1;  // the second button's top-left corner
  s.g.input.pointer_y = at[1].y1;
  s.draw();
  auto boxes = s.calls().named("round_rect");
  boxes.erase(boxes.begin(), boxes.end() - 4);
  const std::string glyphs[] = {"\u2660", "\u2663", "\u2666", "\u2665"};  // by suit code
  for (int i = 0; i < 4; ++i) {
    const DrawCall& box = boxes[i];
    EXPECT_NEAR(box.args[0], at[i].x1, 1e-9) << i;
    EXPECT_NEAR(box.args[1], at[i].y1, 1e-9) << i;
    EXPECT_NEAR(box.args[2], at[i].x2, 1e-9) << i;
    EXPECT_NEAR(box.args[3], at[i].y2, 1e-9) << i;
    EXPECT_DOUBLE_EQ(box.alpha, 0.5);
    EXPECT_EQ(box.colour, i == 1 ? kWhite : kBlack) << i;
    // The glyph drawn at the button's centre names the suit that a press on it chooses,
    // also on the button's very corner.
    int drawn = -1;
    for (int suit = 0; suit < 4; ++suit)
      for (const DrawCall& c : texts(glyphs[suit]))
        if (std::abs(c.args[0] - (at[i].x1 + at[i].x2) / 2) < 1e-9 &&
            std::abs(c.args[1] - (at[i].y1 + at[i].y2) / 2) < 1e-9)
          drawn = suit;
    ASSERT_NE(drawn, -1) << i;
    Gameplay& tb = s.table();
    tb.choose_colour = 1;
    tb.current_player = 1;
    tb.force_colour = -1;
    s.t.press(box.args[0], box.args[1]);
    gameplay_step(s.g);
    s.g.input.begin_frame();
    EXPECT_EQ(tb.force_colour, drawn) << i;
  }
  EXPECT_EQ(s.table().force_colour, kHearts);  // left to right: spades, diamonds, clubs, hearts
}

TEST(TableHover, LaterOverlappingCardRises) {
  TableScene s;
  if (!layout_built(s.g)) GTEST_SKIP() << "seat layout not built yet";
  Gameplay& t = s.table();
  s.give(kStack, 1);
  s.give(hand_of(1), 20);
  sort_cards(t, hand_of(1));
  // 800 x 480, 20 cards: spacing 24 from x = 172; the pointer on slot 5 also covers slot 6.
  s.g.input.pointer_x = 172 + 5 * 24;
  s.g.input.pointer_y = 422.4;
  auto cards = s.draw();
  const DrawnCard& lifted = cards.back();
  EXPECT_DOUBLE_EQ(lifted.x, 172 + 6 * 24);
  EXPECT_NEAR(lifted.y, 422.4 - 9.6, 0.5);
  EXPECT_EQ(lifted.cell, atlas_face_cell(t.cards[get_cards(t, hand_of(1))[6]]));
  EXPECT_EQ(cards.size(), 7u + 1 + 20);  // 34 cards in the deck, one on the stack

  t.current_player = 2;  // nothing rises on a computer's turn
  EXPECT_NEAR(s.draw().back().y, 422.4, 0.5);
}

}  // namespace
}  // namespace pesten
