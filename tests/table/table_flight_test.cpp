// SPDX-License-Identifier: GPL-3.0-or-later
// Cards in flight, checked through a whole frame's recorded drawing: a laid card leaves from
// where the hand showed it, a drawn card leaves the deck face down.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/card_calls.h"
#include "support/table_setup.h"
#include "table/hit_areas.h"
#include "table/play.h"
#include "table/table_pile.h"
#include "table/table_timing.h"
#include "window/card_atlas.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::card;
using testing::cards_at;
using testing::DrawnCard;

struct Flight : testing::TableTest {
  // The frame's draw, read back as the cards it copied.
  std::vector<DrawnCard> frame() {
    tg.draw.calls.clear();
    tg.frame();
    return testing::drawn_cards(tg.draw, g().window->sprite_cards, metrics(g()));
  }
  std::vector<DrawnCard> draw_only() {
    window_draw(g());  // the atlas, built before the first frame
    tg.draw.calls.clear();
    gameplay_draw(g());
    return testing::drawn_cards(tg.draw, g().window->sprite_cards, metrics(g()));
  }
  // Where the card was drawn, face up; none when it was not.
  static std::optional<DrawnCard> face(const std::vector<DrawnCard>& drawn, const char* name) {
    const int cell = atlas_face_cell(card(name, kDeck));
    std::optional<DrawnCard> at;
    for (const DrawnCard& d : drawn)
      if (d.cell == cell) at = d;
    return at;
  }
  int slot_of(const char* name) {
    const Gameplay& t = table();
    for (int i = 0; i < static_cast<int>(t.cards.size()); ++i)
      if (testing::name_of(t.cards[i]) == name) return i;
    return -1;
  }
};

TEST_F(Flight, LaidCardLeavesFromItsPlaceInTheHand) {
  struct Case {
    const char* what;
    int hints;
    bool pointer;  // pressed under the pointer (and so lifted), else chosen by key
  };
  for (const Case c : {Case{"pointer", 0, true}, Case{"pointer with hints", 1, true},
                       Case{"keys with hints", 1, false}}) {
    SCOPED_TRACE(c.what);
    g().window->hints = c.hints;
    place({cards_at(kDeck, {"4H", "5H", "6H"}), cards_at(kStack, {"9C"}),
           cards_at(hand_of(1), {"3C", "5C", "KH", "9D", "QD", "2S"}),
           cards_at(hand_of(2), {"KS", "QS"})},
          2, 1);
    ASSERT_TRUE(settle());
    // The five of clubs, second of six: the hand's right end is far from it.
    const Rect area = seat1_card_area(g(), 1);
    const double x = area.x1 + 2, y = area.y2 - 2;
    g().input.pointer_x = x, g().input.pointer_y = y;
    if (!c.pointer) {
      table().focus_card = 1;
      g().key_focus.shown = g().key_focus.seen = true;
      g().key_focus.pointer_x = x, g().key_focus.pointer_y = y;
    }
    const std::optional<DrawnCard> before = face(frame(), "5C");
    ASSERT_TRUE(before);
    if (c.pointer) {
      tg.press(x, y);
    } else {
      tg.key(Key::enter);
    }
    const std::optional<DrawnCard> first = face(frame(), "5C");
    ASSERT_EQ(table().move_card_id, slot_of("5C"));
    ASSERT_EQ(table().move_card_perc, 0);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->cx, before->cx, 1) << "the right end is at " << seat1_card_area(g(), 4).x1;
    EXPECT_NEAR(first->cy, before->cy, 1);
    tg.release(x, y);
    tg.frames(120);
    g().key_focus.shown = g().key_focus.seen = false;
  }
}

TEST_F(Flight, ComputersCardLeavesFromItsPlaceInTheHand) {
  // Hands shown face up, so that each card is known by its face; the rows are turned.
  for (const int players : {2, 3, 4}) {
    SCOPED_TRACE(players);
    std::vector<std::vector<Card>> piles{cards_at(kDeck, {"4H", "5H"}), cards_at(kStack, {"9C"}),
                                         cards_at(hand_of(1), {"3H", "4S"})};
    for (int seat = 2; seat <= players; ++seat)
      piles.push_back(cards_at(hand_of(seat), {"KS", "7C", "QS", "JD", "8D"}));
    place(piles, players, players);
    table().cheat = 1;
    const std::optional<DrawnCard> before = face(draw_only(), "7C");
    ASSERT_TRUE(before);
    int slot = -1;
    for (int i = 0; i < static_cast<int>(table().cards.size()); ++i)
      if (table().cards[i].card_position == hand_of(players) &&
          testing::name_of(table().cards[i]) == "7C")
        slot = i;
    lay_card(g(), slot);
    const std::optional<DrawnCard> first = face(draw_only(), "7C");
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->cx, before->cx, 1);
    EXPECT_NEAR(first->cy, before->cy, 1);
    EXPECT_NEAR(first->rotation, before->rotation, 1e-9);
  }
}

TEST_F(Flight, DrawnCardLeavesTheDeckFaceDown) {
  struct Case {
    int seat;
    double progress;
    bool face;  // its face shows
  };
  const Case cases[] = {{1, 0, false}, {1, 30, false}, {1, 49, false}, {1, 50, true},
                        {1, 99, true}, {2, 0, false},  {2, 60, false}, {2, 100, false}};
  for (const Case c : cases) {
    SCOPED_TRACE(::testing::Message() << "seat " << c.seat << " at " << c.progress);
    place({cards_at(kDeck, {"4H", "5H", "JH"}), cards_at(kStack, {"9C"}),
           cards_at(hand_of(1), {"3C", "KD"}), cards_at(hand_of(2), {"KS", "QS"})},
          2, c.seat);
    move_card(g(), hand_of(c.seat));
    table().move_card_perc = c.progress;
    const std::vector<DrawnCard> drawn = draw_only();
    EXPECT_EQ(face(drawn, "JH").has_value(), c.face);
    // The deck's layers and the flight are the only backs on seat 1's side of the table.
    int backs = 0;
    for (const DrawnCard& d : drawn) backs += d.cell >= atlas_back_cell(0);
    const int deck_layers = 1, seat2_backs = c.seat == 2 ? 3 : 2;
    EXPECT_EQ(backs, deck_layers + seat2_backs + (c.seat == 1 && !c.face));
  }
}

}  // namespace
}  // namespace pesten
