// SPDX-License-Identifier: GPL-3.0-or-later
// The card art as the real renderer draws it: faces whose corner indices never touch their
// pips, backs that are smooth, whose lines grow with the window and whose figures sit inside
// the card, and court pictures that differ from suit to suit in figure, not only in colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/metrics.h"
#include "sdl/sdl_game.h"
#include "window/card_backs.h"
#include "window/card_draw.h"
#include "window/card_face.h"
#include "window/window.h"
#include "window/window_timing.h"

namespace pesten::testing {
namespace {

using ArtPixels = SdlGameTest;

struct Size {
  int w, h;
};
// The smallest window, the usual ones, a large screen and an extreme one.
constexpr Size kSizes[] = {{320, 480}, {800, 480}, {960, 540}, {1920, 1080}, {3840, 2160}};

// Where a picture's pixels hold ink: clearly darker or more coloured than white card stock.
template <class Pixels>
std::vector<bool> ink(const Pixels& p) {
  std::vector<bool> out(static_cast<std::size_t>(p.w) * p.h);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const Rgba q = p.at(x, y);
      out[static_cast<std::size_t>(y) * p.w + x] = std::min({q.r, q.g, q.b}) < 200;
    }
  return out;
}

// Ink of `a` within `reach` pixels (either way, diagonals included) of ink of `b`.
int touching(const std::vector<bool>& a, const std::vector<bool>& b, int w, int h, int reach) {
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!a[static_cast<std::size_t>(y) * w + x]) continue;
      bool near = false;
      for (int dy = -reach; dy <= reach && !near; ++dy)
        for (int dx = -reach; dx <= reach && !near; ++dx) {
          const int u = x + dx, v = y + dy;
          near = u >= 0 && v >= 0 && u < w && v < h && b[static_cast<std::size_t>(v) * w + u];
        }
      n += near;
    }
  return n;
}

TEST_F(ArtPixels, CornerIndicesNeverTouchThePips) {
  for (const Size s : kSizes) {
    open(s.w, s.h);
    const Metrics m = metrics(g());
    // As the atlas draws them: twice as large, so one card pixel is two here.
    const int k = render::kAtlasSupersample, w = k * m.CW, h = k * m.CH;
    const auto marks = [&](int suit, int value, FaceMarks part) {
      const ImageId t = target(w, h);
      draw().clear(kWhite, 1);
      draw().transform_identity();
      draw().transform_scale(k, k);
      draw_card_marks_part(g(), 0, 0, suit, value, -1, part);
      draw().transform_identity();
      const std::vector<bool> out = ink(read(t));
      draw().target_reset();
      draw().image_free(t);
      return out;
    };
    for (int suit = kSpades; suit <= kHearts; ++suit)
      for (int value = 1; value <= 10; ++value) {
        const std::vector<bool> index = marks(suit, value, FaceMarks::index);
        const std::vector<bool> pips = marks(suit, value, FaceMarks::pips);
        ASSERT_GT(std::count(index.begin(), index.end(), true), 0);
        ASSERT_GT(std::count(pips.begin(), pips.end(), true), 0);
        // At least one whole card pixel of white stock between them.
        EXPECT_EQ(touching(index, pips, w, h, k), 0)
            << "suit " << suit << " value " << value << " at " << s.w << "x" << s.h;
      }
  }
}

// The red lattice's white, summed across one row: with two lines crossing the row for every
// w / 8, this is how wide a line is. Also counts the pixels that are neither red nor white,
// where an edge was smoothed.
struct Lattice {
  double line_width = 0;
  int smoothed = 0;
};
template <class Pixels>
Lattice lattice_of(const Pixels& p) {
  Lattice out;
  double white = 0;
  const int y = p.h / 2;
  for (int x = 0; x < p.w; ++x) white += p.at(x, y).g / 255.0;
  out.line_width = white / 16;  // two families of lines, each crossing the row 8 times
  for (int yy = 0; yy < p.h; ++yy)
    for (int x = 0; x < p.w; ++x) {
      const int g = p.at(x, yy).g;
      out.smoothed += g > 40 && g < 215;
    }
  return out;
}

TEST_F(ArtPixels, BackLinesAreSmoothAndGrowWithTheWindow) {
  double previous = 0;
  for (const Size s : {Size{800, 480}, Size{1920, 1080}, Size{3840, 2160}}) {
    open(s.w, s.h);
    window_draw(g());
    const Lattice l = lattice_of(read(g().window->sprite_deck[1]));
    EXPECT_GT(l.line_width, previous * 1.5) << s.w << "x" << s.h;
    EXPECT_GT(l.smoothed, 200) << s.w << "x" << s.h;  // no stair-stepped edges
    previous = l.line_width;
  }
}

// How much of a court picture changes between two suits: the share of its pixels whose
// colour differs clearly.
template <class Pixels>
double differing(const Pixels& a, const Pixels& b) {
  int n = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const Rgba p = a.at(x, y), q = b.at(x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
    }
  return double(n) / (a.w * a.h);
}

TEST_F(ArtPixels, EveryCourtHasAPictureOfItsOwn) {
  open(960, 540);
  const auto picture = [&](SpriteId court, int suit) {
    const ImageId t = target(160, 240);
    draw().clear(kWhite, 1);
    draw().sprite(court, suit, 80, 120, 1, 1, 0, kWhite, 1);
    auto p = read(t);
    draw().target_reset();
    draw().image_free(t);
    return p;
  };
  for (SpriteId court : {SpriteId::jack, SpriteId::queen, SpriteId::king}) {
    // Most alike are the two suits of one colour: they share their ink.
    for (auto [a, b] : {std::pair{kSpades, kClubs}, std::pair{kDiamonds, kHearts}}) {
      const auto pa = picture(court, a), pb = picture(court, b);
      ASSERT_EQ(pa.w, 160);
      EXPECT_GT(differing(pa, pb), 0.1) << "court " << int(court) << " suits " << a << ", " << b;
    }
  }
}

// Where a picture's outlines run: pixels whose colour steps clearly from the next one right
// or below. A court recoloured has its outlines where the other has them.
template <class Pixels>
std::vector<bool> outlines(const Pixels& p) {
  std::vector<bool> out(static_cast<std::size_t>(p.w) * p.h);
  const auto step = [&](Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 48;
  };
  for (int y = 0; y + 1 < p.h; ++y)
    for (int x = 0; x + 1 < p.w; ++x)
      out[static_cast<std::size_t>(y) * p.w + x] =
          step(p.at(x, y), p.at(x + 1, y)) || step(p.at(x, y), p.at(x, y + 1));
  return out;
}

// The twelve courts are twelve figures: between any two, a share of either one's outlines
// lies where the other has none. A figure recoloured for another suit has nearly none of its
// own; one that differs only in what it holds, about 2 to 4 per cent.
TEST_F(ArtPixels, NoCourtIsAnotherRecoloured) {
  open(960, 540);
  struct Court {
    SpriteId sprite;
    int suit;
    std::vector<bool> lines;
  };
  std::vector<Court> courts;
  for (SpriteId court : {SpriteId::jack, SpriteId::queen, SpriteId::king})
    for (int suit = kSpades; suit <= kHearts; ++suit) {
      const ImageId t = target(160, 240);
      draw().clear(kWhite, 1);
      draw().sprite(court, suit, 80, 120, 1, 1, 0, kWhite, 1);
      courts.push_back({court, suit, outlines(read(t))});
      draw().target_reset();
      draw().image_free(t);
    }
  const auto own_share = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    int own = 0, all = 0;
    for (int y = 1; y + 1 < 240; ++y)
      for (int x = 1; x + 1 < 160; ++x) {
        if (!a[static_cast<std::size_t>(y) * 160 + x]) continue;
        ++all;
        bool shared = false;
        for (int dy = -1; dy <= 1 && !shared; ++dy)
          for (int dx = -1; dx <= 1 && !shared; ++dx)
            shared = b[static_cast<std::size_t>(y + dy) * 160 + x + dx];
        own += !shared;
      }
    return all ? double(own) / all : 0.0;
  };
  for (std::size_t i = 0; i < courts.size(); ++i)
    for (std::size_t j = i + 1; j < courts.size(); ++j) {
      const Court &a = courts[i], &b = courts[j];
      const double share = std::min(own_share(a.lines, b.lines), own_share(b.lines, a.lines));
      EXPECT_GT(share, 0.06) << "court " << int(a.sprite) << " suit " << a.suit << " and court "
                             << int(b.sprite) << " suit " << b.suit;
    }
}

// The yin and yang stays whole inside the card, clear of its sides; the title back's two
// words are each centred across it.
TEST_F(ArtPixels, BackFiguresSitInsideTheCard) {
  const auto near = [](Rgba p, int r, int g, int b) {
    return std::abs(p.r - r) + std::abs(p.g - g) + std::abs(p.b - b) < 60;
  };
  for (const Size s : {Size{320, 480}, Size{960, 540}, Size{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    open(s.w, s.h);
    window_draw(g());
    const auto yin = read(g().window->sprite_deck[3]);
    int black = 0, white = 0, at_sides = 0;
    for (int y = 0; y < yin.h; ++y)
      for (int x = 0; x < yin.w; ++x) {
        const Rgba p = yin.at(x, y);
        const bool b = near(p, 0, 0, 0), w = near(p, 255, 255, 255);
        black += b, white += w;
        at_sides += (b || w) && (x < yin.w / 12 || x >= yin.w - yin.w / 12);
      }
    EXPECT_GT(black, yin.w * yin.h / 10);
    EXPECT_GT(white, yin.w * yin.h / 10);
    EXPECT_EQ(at_sides, 0);

    // The title's gold, above the middle (PES) and below it (TEN).
    const auto dots = read(g().window->sprite_deck[0]);
    for (const auto& [top, bottom] : {std::pair{0, dots.h / 2}, std::pair{dots.h / 2, dots.h}}) {
      int left = dots.w, right = -1;
      for (int y = top; y < bottom; ++y)
        for (int x = 0; x < dots.w; ++x) {
          const Rgba p = dots.at(x, y);
          if (p.r > 180 && p.g > 120 && p.b < 110)
            left = std::min(left, x), right = std::max(right, x);
        }
      ASSERT_GE(right, left) << "rows " << top << " to " << bottom;
      EXPECT_NEAR((left + right) / 2.0, dots.w / 2.0, 0.04 * dots.w) << "rows " << top;
    }
  }
}

}  // namespace
}  // namespace pesten::testing
