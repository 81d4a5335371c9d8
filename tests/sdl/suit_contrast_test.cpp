// SPDX-License-Identifier: GPL-3.0-or-later
// The four-colour deck's green and blue on each of the table's cloths, and its blue joker
// beside the blue diamonds, measured on the real renderer's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/metrics.h"
#include "sdl/sdl_game.h"
#include "table/gameplay.h"
#include "table/hit_areas.h"
#include "table/table_cards.h"
#include "window/card_atlas.h"
#include "window/window.h"
#include "window/window_timing.h"

namespace pesten::testing {
namespace {

using SuitContrast = SdlGameTest;

double luminance(Rgba p) {
  const auto lin = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(p.r) + 0.7152 * lin(p.g) + 0.0722 * lin(p.b);
}

// As the web's guidelines measure it: 1 (none) to 21 (black on white).
double contrast(Rgba a, Rgba b) {
  const double x = luminance(a) + 0.05, y = luminance(b) + 0.05;
  return std::max(x, y) / std::min(x, y);
}

bool near(Rgba p, Colour c, int within) {
  return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < within;
}

// A suit glyph on the cloth, found where the two-colour deck's frame (`plain`) has the glyph
// in its own ink: the colour round it (the median of a square's edge, where no glyph is), the
// mean colour of the glyph itself and that of the pixels that border it, where the eye finds
// its outline.
struct Sign {
  Rgba cloth, inside, outline;
  int area = 0;
};
template <class Pixels>
Rgba mean_of(const Pixels& p, const std::vector<std::pair<int, int>>& at) {
  double r = 0, g = 0, b = 0;
  for (const auto& [x, y] : at) {
    const Rgba q = p.at(x, y);
    r += q.r, g += q.g, b += q.b;
  }
  const double n = std::max<std::size_t>(at.size(), 1);
  return {int(r / n), int(g / n), int(b / n), 255};
}
template <class Pixels>
Sign measure_sign(const Pixels& p, const Pixels& plain, Colour plain_ink, int cx, int cy,
                  int half) {
  std::vector<std::pair<int, int>> edge, inside, outline;
  for (int k = -half; k <= half; ++k)
    for (const auto& [x, y] : {std::pair{cx + k, cy - half}, std::pair{cx + k, cy + half},
                               std::pair{cx - half, cy + k}, std::pair{cx + half, cy + k}})
      edge.emplace_back(x, y);
  const auto median = [&](int Rgba::*c) {
    std::vector<int> v;
    for (const auto& [x, y] : edge) v.push_back(p.at(x, y).*c);
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  Sign s;
  s.cloth = {median(&Rgba::r), median(&Rgba::g), median(&Rgba::b), 255};
  const auto inked = [&](int x, int y) { return near(plain.at(x, y), plain_ink, 60); };
  for (int y = cy - half + 2; y < cy + half - 2; ++y)
    for (int x = cx - half + 2; x < cx + half - 2; ++x) {
      if (inked(x, y)) {
        inside.emplace_back(x, y);
        continue;
      }
      bool borders = false;
      for (int dy = -2; dy <= 2 && !borders; ++dy)
        for (int dx = -2; dx <= 2 && !borders; ++dx) borders = inked(x + dx, y + dy);
      if (borders) outline.emplace_back(x, y);
    }
  s.area = static_cast<int>(inside.size());
  s.inside = mean_of(p, inside);
  s.outline = mean_of(p, outline);
  return s;
}

void expect_stands_out(const Sign& s, Colour ink, int half) {
  EXPECT_GT(s.area, half * half / 4);  // the glyph is there
  EXPECT_TRUE(near(s.inside, ink, 80)) << s.inside.r << "," << s.inside.g << "," << s.inside.b;
  EXPECT_GT(contrast(s.outline, s.cloth), 3);
  EXPECT_GT(contrast(s.outline, s.inside), 3);
}

// The green club and the blue diamond stand out from every cloth, as the suit to follow in
// the table's middle and in the suit chooser: an outline that contrasts with what lies round
// the glyph and with its own ink, all the way round.
TEST_F(SuitContrast, FourColourSuitsStandOutOnEveryCloth) {
  struct Case {
    int suit;
    Colour ink, plain_ink;
  };
  const Case cases[] = {{kClubs, render::kFourColourClubs, kBlack},
                        {kDiamonds, render::kFourColourDiamonds, kRed}};
  for (const auto& [w, h] : {std::pair{960, 540}, std::pair{320, 480}, std::pair{2560, 1440}}) {
    open(w, h, 9);
    Gameplay& t = deal(MatchKind::quick, 4, 6);
    const Metrics m = metrics(g());
    const int half = static_cast<int>(40 * m.S);
    // The suit sign, then the chooser, with either deck.
    const auto shots = [&](int suit, int four) {
      g().window->four_colours = four;
      t.current_player = 2;
      t.force_colour = suit;
      draw_only();
      std::pair out{read(kNoImage), Pixels{}};
      t.force_colour = -1;
      t.current_player = 1;
      t.choose_colour = 1;
      draw_only();
      t.choose_colour = 0;
      out.second = read(kNoImage);
      return out;
    };
    for (int b = 0; b < 5; ++b) {
      g().window->background = b;
      for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " cloth " + std::to_string(b) +
                     " suit " + std::to_string(c.suit));
        const auto plain = shots(c.suit, 0);
        const auto four = shots(c.suit, 1);
        expect_stands_out(measure_sign(four.first, plain.first, c.plain_ink, w / 2, h / 2, half),
                          c.ink, half);
        for (int k = 0; k < 4; ++k) {
          if (suit_of_area(k) != c.suit) continue;
          SCOPED_TRACE("in the chooser");
          const Rect r = suit_area(g(), k);
          const int room = static_cast<int>(std::min(r.x2 - r.x1, r.y2 - r.y1) / 2) - 2;
          expect_stands_out(measure_sign(four.second, plain.second, c.plain_ink,
                                         static_cast<int>((r.x1 + r.x2) / 2),
                                         static_cast<int>((r.y1 + r.y2) / 2), room),
                            c.ink, room);
        }
      }
    }
  }
}

// Hue in degrees, of the mean of a cell's strongly coloured pixels in its top-left index.
template <class Pixels>
double index_hue(const Pixels& p, AtlasCell c, int w, int h) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = c.y + 5; y < c.y + 5 + h; ++y)
    for (int x = c.x + 5; x < c.x + 5 + w; ++x) {
      const Rgba q = p.at(x, y);
      if (std::max({q.r, q.g, q.b}) - std::min({q.r, q.g, q.b}) < 100) continue;
      r += q.r, g += q.g, b += q.b, ++n;
    }
  if (!n) return -1;
  return std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / std::numbers::pi;
}

// With four colours the blue joker's ink is not one more blue beside the diamonds': their
// indices differ in hue as clearly as the deck's other inks do.
TEST_F(SuitContrast, FourColourBlueJokerIsNoDiamond) {
  open(960, 540);
  g().window->four_colours = 1;
  draw_only();
  const Metrics m = metrics(g());
  const auto atlas = read(g().window->sprite_cards);
  const int iw = m.CW / 4, ih = m.CH / 3;
  const double joker = index_hue(atlas, atlas_cell_origin(54, m.CW, m.CH), iw, ih);
  for (int value : {kAce, kJack, kQueen, kKing}) {
    const double diamond =
        index_hue(atlas, atlas_cell_origin(2 * 13 + value - 1, m.CW, m.CH), iw, ih);
    double apart = std::fmod(std::abs(joker - diamond), 360);
    apart = std::min(apart, 360 - apart);
    EXPECT_GT(apart, 30) << "value " << value;
  }
}

}  // namespace
}  // namespace pesten::testing
