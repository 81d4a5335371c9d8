// SPDX-License-Identifier: GPL-3.0-or-later
// What the real renderer makes of the cards: the atlas's pixels, the backs, a turned and
// scaled card, the back cross-fade and the rebuild after a drop.
#include <gtest/gtest.h>

#include <cmath>

#include "core/metrics.h"
#include "core/types.h"
#include "frame/frame.h"
#include "sdl/sdl_game.h"
#include "window/card_atlas.h"
#include "window/card_draw.h"
#include "window/window.h"

namespace pesten::testing {
namespace {

using Atlas = SdlGameTest;

bool near_colour(Rgba p, int r, int g, int b, int tolerance) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
         std::abs(p.b - b) <= tolerance;
}

TEST_F(Atlas, CellsAreTransparentOutsideTheHaloAndOpaqueInsideTheBody) {
  open(800, 480);
  window_draw(g());
  const Window& w = *g().window;
  const Pixels p = read(w.sprite_cards);
  ASSERT_EQ(p.w, 740);
  ASSERT_EQ(p.h, 636);
  const int CW = 64, CH = 96, radius = std::ceil(12 * 0.8);
  for (int cell = 0; cell < 60; ++cell) {
    const AtlasCell c = atlas_cell_origin(cell, CW, CH);
    const int bx = c.x + 5, by = c.y + 5;  // the body's top-left
    int clear_faults = 0, opaque_faults = 0;
    // The ring from 4 pixels outside the body to the cell's edge holds nothing.
    for (int x = c.x; x < c.x + CW + 10; ++x)
      for (int y = c.y; y < c.y + CH + 10; ++y) {
        const bool outside = x < bx - 3 || y < by - 3 || x > bx + CW + 2 || y > by + CH + 2;
        if (outside && p.at(x, y).a != 0) ++clear_faults;
        // The body is opaque everywhere but its rounded corners, whatever the face holds.
        const bool corner = (x < bx + radius || x >= bx + CW - radius) &&
                            (y < by + radius || y >= by + CH - radius);
        const bool body = x >= bx && x < bx + CW && y >= by && y < by + CH;
        if (body && !corner && p.at(x, y).a != 255) ++opaque_faults;
      }
    EXPECT_EQ(clear_faults, 0) << "cell " << cell;
    EXPECT_EQ(opaque_faults, 0) << "cell " << cell;
    // The halo darkens towards the body: some alpha just outside it, less further out.
    const Rgba near = p.at(bx + CW / 2, by - 1), far = p.at(bx + CW / 2, by - 3);
    EXPECT_GT(near.a, far.a) << "cell " << cell;
    EXPECT_GT(far.a, 0) << "cell " << cell;
  }
}

TEST_F(Atlas, AceOfSpadesBlueJokerAndGoldBackInTheirCells) {
  open(800, 480);
  window_draw(g());
  const Pixels p = read(g().window->sprite_cards);
  const auto count = [&](int cell, auto pred) {
    const AtlasCell c = atlas_cell_origin(cell, 64, 96);
    int n = 0;
    for (int x = c.x + 5; x < c.x + 69; ++x)
      for (int y = c.y + 5; y < c.y + 101; ++y) n += pred(p.at(x, y));
    return n;
  };
  const auto black = [](Rgba q) { return q.r < 60 && q.g < 60 && q.b < 60; };
  const auto red = [](Rgba q) { return q.r > 150 && q.g < 80 && q.b < 80; };
  const auto blue = [](Rgba q) { return q.b > 150 && q.r < 90 && q.g < 90; };
  const auto gold = [](Rgba q) { return q.r > 120 && q.g > 70 && q.b < q.g - 30; };
  // The ace of spades: a large black pip on the body's centre, nothing red or blue.
  const AtlasCell ace = atlas_cell_origin(0, 64, 96);
  EXPECT_TRUE(black(p.at(ace.x + 5 + 32, ace.y + 5 + 48)));
  EXPECT_GT(count(0, black), 300);
  EXPECT_EQ(count(0, red) + count(0, blue), 0);
  // The blue joker: blue letters and figure, its neighbours black and red.
  EXPECT_GT(count(54, blue), 100);
  EXPECT_GT(count(53, red), 100);
  EXPECT_EQ(count(52, blue), 0);
  // The hearts king (cell 51) is red; the backs: navy with the title, red lattice, green
  // rays, black and white on jade, gold suits.
  const auto navy = [](Rgba q) { return q.b > 90 && q.b > q.r + 50 && q.b > q.g + 30; };
  const auto jade = [](Rgba q) { return q.g > q.r + 40 && q.b > q.r + 40; };
  EXPECT_GT(count(51, red), 50);
  EXPECT_GT(count(55, navy), 1500);
  EXPECT_GT(count(56, red), 1500);
  EXPECT_GT(count(57, [](Rgba q) { return q.g > 90 && q.r < 60 && q.b < 60; }), 1500);
  EXPECT_GT(count(58, black), 600);
  EXPECT_GT(count(58, jade), 1000);
  EXPECT_GT(count(59, gold), 100);
  EXPECT_EQ(count(59, jade), 0);
}

TEST_F(Atlas, FourColourDeckHasGreenClubsAndBlueDiamonds) {
  open(800, 480);
  const auto count = [&](const Pixels& p, int cell, auto pred) {
    const AtlasCell c = atlas_cell_origin(cell, 64, 96);
    int n = 0;
    for (int x = c.x + 5; x < c.x + 69; ++x)
      for (int y = c.y + 5; y < c.y + 101; ++y) n += pred(p.at(x, y));
    return n;
  };
  const auto green = [](Rgba q) { return q.g > 100 && q.r < 60 && q.b < 90; };
  const auto blue = [](Rgba q) { return q.b > 150 && q.r < 90 && q.g < 120; };
  const auto red = [](Rgba q) { return q.r > 150 && q.g < 80 && q.b < 80; };
  constexpr int kAceOfClubs = 13, kAceOfDiamonds = 26, kJackOfClubs = 23, kKingOfDiamonds = 38;
  for (int four : {0, 1}) {
    SCOPED_TRACE(four);
    g().window->four_colours = four;
    drop_card_atlas(g());
    window_draw(g());
    const Pixels p = read(g().window->sprite_cards);
    const AtlasCell club = atlas_cell_origin(kAceOfClubs, 64, 96);
    const AtlasCell diamond = atlas_cell_origin(kAceOfDiamonds, 64, 96);
    // The aces' large pips at the body's centre, and their corner indices.
    EXPECT_EQ(green(p.at(club.x + 5 + 32, club.y + 5 + 48)), four == 1);
    EXPECT_EQ(blue(p.at(diamond.x + 5 + 32, diamond.y + 5 + 48)), four == 1);
    EXPECT_EQ(red(p.at(diamond.x + 5 + 32, diamond.y + 5 + 48)), four == 0);
    if (four) {
      EXPECT_GT(count(p, kAceOfClubs, green), 300);
      EXPECT_GT(count(p, kAceOfDiamonds, blue), 300);
      EXPECT_EQ(count(p, kAceOfDiamonds, red), 0);
      // The courts' pictures follow: the jack of clubs in green, the king of diamonds blue.
      EXPECT_GT(count(p, kJackOfClubs, green), 200);
      EXPECT_GT(count(p, kKingOfDiamonds, blue), 200);
    } else {
      EXPECT_EQ(count(p, kAceOfClubs, green), 0);
      EXPECT_EQ(count(p, kAceOfDiamonds, blue), 0);
    }
  }
}

TEST_F(Atlas, BackImagesHaveTheirSizes) {
  struct Case {
    int w, h, bw, bh;
  };
  for (const Case c : {Case{800, 480, 56, 88}, Case{960, 540, 64, 100}, Case{320, 480, 38, 60}}) {
    open(c.w, c.h);
    window_draw(g());
    for (ImageId id : g().window->sprite_deck) {
      EXPECT_EQ(draw().image_width(id), c.bw) << c.w << "x" << c.h;
      EXPECT_EQ(draw().image_height(id), c.bh) << c.w << "x" << c.h;
    }
    const Metrics m = metrics(g());
    EXPECT_EQ(draw().image_width(g().window->sprite_cards), 10 * (m.CW + 10));
  }
}

// The bounding box of the pixels that differ from the backdrop.
template <class Pixels>
Rect changed(const Pixels& p, Rgba backdrop) {
  Rect b{1 << 20, 1 << 20, -1, -1};
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const Rgba q = p.at(x, y);
      if (near_colour(q, backdrop.r, backdrop.g, backdrop.b, 2)) continue;
      b.x1 = std::min<double>(b.x1, x), b.y1 = std::min<double>(b.y1, y);
      b.x2 = std::max<double>(b.x2, x), b.y2 = std::max<double>(b.y2, y);
    }
  return b;
}

TEST_F(Atlas, TurnedAndScaledCardCentresItsBodyFourPixelsOff) {
  open(800, 480);
  window_draw(g());
  draw().begin_frame();
  draw().clear({0, 100, 0}, 1);
  draw_card_pos(g(), 300, 200, 90, {kHearts, 13, 0}, false, 1.2);
  draw().present();
  const Rect b = changed(read(kNoImage), {0, 100, 0});
  // Turned a quarter: the card lies on its side, 1.2 times CH wide and CW high, halo
  // included; the body's centre at (x + 4.8, y - 4.8).
  const double cx = (b.x1 + b.x2 + 1) / 2.0, cy = (b.y1 + b.y2 + 1) / 2.0;
  EXPECT_NEAR(cx, 304.8, 1);
  EXPECT_NEAR(cy, 195.2, 1);
  EXPECT_NEAR(b.x2 - b.x1 + 1, 1.2 * (96 + 6), 2);
  EXPECT_NEAR(b.y2 - b.y1 + 1, 1.2 * (64 + 6), 2);
}

TEST_F(Atlas, BackCrossFadeAtFortyPercent) {
  open(800, 480);
  window_draw(g());
  Window& w = *g().window;
  const auto shot = [&] {
    draw().begin_frame();
    draw_card_pos(g(), 100, 100, 0, {kSpades, 2, 0}, true, 1);
    draw().present();
    return read(kNoImage);
  };
  w.current_deck = 1;
  const Pixels lattice = shot();
  w.current_deck = 3;
  const Pixels yin = shot();
  w.current_deck = 1;
  w.current_deck_switch = 3;
  w.current_deck_switch_perc = 40;
  const Pixels mixed = shot();
  int checked = 0;
  for (int y = 70; y < 130; y += 3)
    for (int x = 80; x < 120; x += 3) {
      const Rgba a = lattice.at(x, y), b = yin.at(x, y), m = mixed.at(x, y);
      EXPECT_NEAR(m.r, 0.6 * a.r + 0.4 * b.r, 3) << x << "," << y;
      EXPECT_NEAR(m.g, 0.6 * a.g + 0.4 * b.g, 3) << x << "," << y;
      checked += a.r != b.r;
    }
  EXPECT_GT(checked, 50);  // the two designs differ where we looked
  EXPECT_EQ(draw().alpha(), 1);
}

TEST_F(Atlas, DroppedAtlasIsRebuiltInTheNextFrame) {
  open(800, 480);
  frame();
  const ImageId first = g().window->sprite_cards;
  ASSERT_TRUE(draw().image_exists(first));
  resize(960, 540);
  EXPECT_EQ(g().window->sprite_cards, kNoImage);
  EXPECT_FALSE(draw().image_exists(first));
  frame();
  EXPECT_EQ(draw().image_width(g().window->sprite_cards), 10 * (72 + 10));
  for (ImageId id : g().window->sprite_deck) EXPECT_EQ(draw().image_width(id), 64);
  // And it holds cards: the ace of spades' centre is black again.
  const Pixels p = read(g().window->sprite_cards);
  const Rgba centre = p.at(5 + 36, 5 + 54);
  EXPECT_LT(centre.r, 60);
  EXPECT_EQ(centre.a, 255);
}

}  // namespace
}  // namespace pesten::testing
