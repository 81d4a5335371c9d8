// SPDX-License-Identifier: GPL-3.0-or-later
// A seat 1 with no card it may lay is shown the deck: it glows after a short wait, with hints
// on and off, pulses a while and then holds still, and never shows while a card may be laid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/table_setup.h"
#include "table/hit_areas.h"
#include "table/table_geometry.h"
#include "table/table_pile.h"
#include "table/table_timing.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::cards_at;

struct DeckGlow : testing::TableTest {
  // The glow's rings in the last frame.
  std::vector<DrawCall> rings() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : tg.draw.named("round_rect"))
      if (c.colour == kDeckGlow) out.push_back(c);
    return out;
  }
  std::vector<DrawCall> frame() {
    tg.draw.calls.clear();
    tg.frame();
    return rings();
  }
  void run(double frames) {
    for (int i = 0; i < frames; ++i) frame();
  }
};

TEST_F(DeckGlow, ShowsAfterTheWaitOnlyWhenNoCardMayBeLaid) {
  struct Case {
    const char* what;
    int hints;
    const char* top;
    std::initializer_list<const char*> hand;
    int grab;  // a pending penalty
    bool glows;
  };
  const Case cases[] = {
      {"nothing fits, no hints", 0, "9C", {"KH", "3D"}, 0, true},
      {"nothing fits, hints", 1, "9C", {"KH", "3D"}, 0, true},
      {"a card fits", 0, "9C", {"KH", "3C"}, 0, false},
      {"a two passes the penalty on", 1, "2C", {"KH", "2D"}, 2, false},
      {"the suit fits but the penalty is due", 0, "2C", {"KC", "3D"}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g().window->hints = c.hints;
    place({cards_at(kDeck, {"4H", "5H", "6S"}), cards_at(kStack, {c.top}),
           cards_at(hand_of(1), c.hand), cards_at(hand_of(2), {"KS", "QS"})},
          2, 1);
    table().grab_cards = c.grab;
    ASSERT_TRUE(settle());
    run(kDeckGlowWait - 5);
    EXPECT_TRUE(rings().empty()) << "before the wait";
    run(10);
    EXPECT_EQ(!rings().empty(), c.glows);
  }
}

TEST_F(DeckGlow, StaysRoundTheDeckPulsesAWhileThenHoldsStillAndGoesWithTheDraw) {
  place({cards_at(kDeck, {"4H", "5H", "6S"}), cards_at(kStack, {"9C"}),
         cards_at(hand_of(1), {"KH", "3D"}), cards_at(hand_of(2), {"KS", "QS"})},
        2, 1);
  ASSERT_TRUE(settle());
  run(kDeckGlowWait + kDeckGlowFade + 1);
  // Within the room that banners keep clear round the deck, so it covers nothing.
  const Metrics m = metrics(g());
  const Rect pile = pile_box(m, true);
  const double gap = kPileGap * m.CH;
  std::vector<double> alphas;
  for (int i = 0; i < kDeckGlowPeriod; ++i) {
    const std::vector<DrawCall> now = frame();
    ASSERT_FALSE(now.empty());
    alphas.push_back(now[0].alpha);
    for (const DrawCall& r : now) {
      EXPECT_GE(r.args[0], pile.x1 - gap);
      EXPECT_GE(r.args[1], pile.y1 - gap);
      EXPECT_LE(r.args[2], pile.x2 + gap);
      EXPECT_LE(r.args[3], pile.y2 + gap);
    }
  }
  EXPECT_LT(*std::min_element(alphas.begin(), alphas.end()),
            0.5 * *std::max_element(alphas.begin(), alphas.end()))
      << "a pulse";

  // Once the pulses are over, a waiting table draws the same frame again and again.
  run(kDeckGlowPulses * kDeckGlowPeriod);
  tg.draw.calls.clear();
  tg.frame();
  const std::vector<DrawCall> before = tg.draw.calls;
  tg.draw.calls.clear();
  tg.frame();
  ASSERT_EQ(tg.draw.calls.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(tg.draw.calls[i].name, before[i].name) << i;
    EXPECT_EQ(tg.draw.calls[i].args, before[i].args) << i;
    EXPECT_EQ(tg.draw.calls[i].alpha, before[i].alpha) << i;
  }
  ASSERT_FALSE(rings().empty());

  // Seat 1 draws: the glow goes at once.
  const Rect deck = deck_area(g());
  tap((deck.x1 + deck.x2) / 2, (deck.y1 + deck.y2) / 2);
  EXPECT_EQ(card_count(table(), hand_of(1)), 3);
  EXPECT_TRUE(rings().empty());
}

TEST(DeckGlowCurve, FadesInPulsesAndHolds) {
  EXPECT_EQ(deck_glow(0), 0);
  EXPECT_EQ(deck_glow(kDeckGlowWait), 0);
  EXPECT_DOUBLE_EQ(deck_glow(kDeckGlowWait + kDeckGlowFade / 2), 0.5);
  EXPECT_DOUBLE_EQ(deck_glow(kDeckGlowWait + kDeckGlowFade), 1);
  EXPECT_NEAR(deck_glow(kDeckGlowWait + kDeckGlowFade + kDeckGlowPeriod / 2), 0.4, 1e-9);
  EXPECT_DOUBLE_EQ(deck_glow(kDeckGlowEnd), 1);
  EXPECT_DOUBLE_EQ(deck_glow(kDeckGlowEnd + 1000), 1);
}

}  // namespace
}  // namespace pesten
