// SPDX-License-Identifier: GPL-3.0-or-later
// A frame is redrawn only where its drawing differs from the last drawn frame's: the
// changed region of two call lists, and on the real renderer a moved card, a changed label
// and a fade step each redrawn within their own region, with the pixels of a full redraw.
#include "platform/sdl/damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdl/sdl_fixture.h"

namespace pesten::testing {
namespace {

// Two halves share this code: tables of hand-made call lists go straight into changed_region and
// vertex_bounds, while the PartialFrame fixture draws a small scene through the real renderer. The
// renderer tests present a first frame, draw a second one, and look at last_redrawn to see what
// the second present touched. Reading the screen then forcing a full redraw of the same scene
// gives the two pictures to compare. Rectangles are half-open throughout, so x + w is the first
// column outside.
bool same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Tries every pixel against every rectangle, so r may be covered by several of them together; an
// empty r counts as covered.
bool covers(const std::vector<SDL_Rect>& region, const SDL_Rect& r) {
  // Every pixel of r lies in one of the region's rectangles.
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      const SDL_Point p{x, y};
      bool in = false;
      for (const SDL_Rect& c : region) in = in || SDL_PointInRect(&p, &c);
      if (!in) return false;
    }
  return true;
}

// The second number tells apart calls with equal bounds: a clear with 9 instead of 1 counts as
// changed.
constexpr DrawnCall kClear{kWholeTarget, 1};
constexpr DrawnCall kA{{10, 10, 20, 20}, 2};
constexpr DrawnCall kB{{100, 100, 20, 20}, 3};
// Old and new place together span x 100 to 121, hence the expected width of 21.
constexpr DrawnCall kBMoved{{101, 100, 20, 20}, 4};
constexpr DrawnCall kC{{150, 30, 10, 10}, 5};

struct RegionCase {
  const char* name;
  std::vector<DrawnCall> before, now;
  std::vector<SDL_Rect> expected;
};

TEST(ChangedRegion, IsTheCallsThatAppearedVanishedOrChanged) {
  // On the 200 by 200 screen, the call at -10, -5 keeps only 20 - 10 = 10 by 20 - 5 = 15 pixels.
  // The 180 by 180 one covers 81% of the screen, and the whole screen is expected instead.
  const RegionCase cases[] = {
      {"nothing changed", {kClear, kA, kB}, {kClear, kA, kB}, {}},
      {"moved by a pixel", {kClear, kA, kB, kC}, {kClear, kA, kBMoved, kC}, {{100, 100, 21, 20}}},
      {"appeared among others", {kClear, kA, kC}, {kClear, kA, kB, kC}, {kB.bounds}},
      {"vanished from among others", {kClear, kA, kB, kC}, {kClear, kA, kC}, {kB.bounds}},
      // The one now on top changes only where it lies.
      {"two calls swap their order", {kClear, kA, kB}, {kClear, kB, kA}, {kA.bounds}},
      {"off the screen's edge", {kClear}, {kClear, {{-10, -5, 20, 20}, 6}}, {{0, 0, 10, 15}}},
      {"most of the screen", {kClear}, {kClear, {{0, 0, 180, 180}, 6}}, {{0, 0, 200, 200}}},
      {"the clear's colour", {kClear, kA}, {{kWholeTarget, 9}, kA}, {{0, 0, 200, 200}}},
  };
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<SDL_Rect> got = changed_region(c.before, c.now, 200, 200);
    // Stops here on a wrong count, since the loop below indexes both lists; the order of the
    // rectangles matters too.
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(same(got[i], c.expected[i]));
  }
}

TEST(ChangedRegion, ManyScatteredChangesMergeIntoFewRectanglesThatCoverThemAll) {
  std::vector<DrawnCall> before{kClear}, now{kClear};
  std::vector<SDL_Rect> changed;
  for (int i = 0; i < 9; ++i) {
    // A three by three grid 60 pixels apart: i = 5 lands at 120, 60.
    const SDL_Rect r{(i % 3) * 60, (i / 3) * 60, 6, 6};
    now.push_back({r, std::uint64_t(100 + i)});
    changed.push_back(r);
  }
  const std::vector<SDL_Rect> got = changed_region(before, now, 200, 200);
  // Merged rectangles may take in unchanged pixels, so the test asks for coverage and not for
  // exact rectangles.
  EXPECT_LE(got.size(), 4u);
  for (const SDL_Rect& r : changed) EXPECT_TRUE(covers(got, r));
}

TEST(VertexBounds, CoverEveryTouchedPixelAndOneMore) {
  const SDL_Vertex v[3] = {
      {{10.5f, 20.25f}, {}, {}}, {{30.0f, 20.25f}, {}, {}}, {{10.5f, 40.75f}, {}, {}}};
  const SDL_Rect r = vertex_bounds(v, 3);
  // x runs from 10.5 down to 10, less one, to 30 plus one: 9 up to 31, width 22. y runs from 19 to
  // 42, height 23.
  EXPECT_TRUE(same(r, {9, 19, 22, 23}));
  // 1e30 does not fit in an int, so the whole target is expected.
  const SDL_Vertex far[2] = {{{0, 0}, {}, {}}, {{1e30f, 0}, {}, {}}};
  EXPECT_TRUE(same(vertex_bounds(far, 2), kWholeTarget));
}

// A small screen with a card, a label and a half-faded panel, far enough apart that a
// change to one never merges with another.
class PartialFrame : public SdlDrawTest {
 protected:
  struct Scene {
    double card_x = 20;
    std::string label = "Pesten";
    double fade = 0.5;
  };
  // Each area leaves a margin around what is drawn, and the closest two, label and panel, are
  // still 20 pixels apart.
  static constexpr SDL_Rect kCardArea{10, 10, 40, 50}, kLabelArea{90, 10, 70, 40},
      kPanelArea{180, 10, 50, 60};

  void SetUp() override {
    SdlDrawTest::SetUp();
    draw_->resize_screen(kW, kH);
    card_ = draw_->target_create(20, 30);
    draw_->target_set(card_);
    draw_->clear(kWhite, 1);
    draw_->target_reset();
  }
  // Leaves presenting to the caller. Alpha goes back to 1 at the end, or the next frame's
  // background would be drawn faded.
  void draw_scene(const Scene& s) {
    draw_->begin_frame();
    draw_->set_colour(Colour{0, 96, 0});
    draw_->rectangle(0, 0, kW - 1, kH - 1, false);
    draw_->image(card_, s.card_x, 20, 1, 1, 0, kWhite, 1);
    draw_->set_colour(kWhite);
    draw_->text(100, 20, s.label, 0.5, 0.5, 0);
    draw_->set_colour(kRed);
    draw_->set_alpha(s.fade);
    draw_->rectangle(190, 20, 220, 60, false);
    draw_->set_alpha(1);
  }

  static constexpr int kW = 240, kH = 120;
  ImageId card_ = kNoImage;
};

TEST_F(PartialFrame, ChangeRedrawsItsOwnRegionWithTheFullRedrawsPixels) {
  struct Change {
    const char* name;
    Scene scene;
    SDL_Rect area;  // where the change lies
  };
  const Change changes[] = {
      {"a card moves by a pixel", {21, "Pesten", 0.5}, kCardArea},
      {"a label's text changes", {20, "Pesten!", 0.5}, kLabelArea},
      {"a fade step", {20, "Pesten", 0.55}, kPanelArea},
  };
  const SDL_Rect areas[] = {kCardArea, kLabelArea, kPanelArea};
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // Starts each case from a fully drawn default scene, whatever the case before left on the
    // screen.
    draw_->redraw_all();
    draw_scene({});
    ASSERT_TRUE(draw_->present());
    draw_scene(c.scene);
    ASSERT_TRUE(draw_->present());
    // Copied before the full redraw below replaces it.
    const std::vector<SDL_Rect> region = draw_->last_redrawn();
    ASSERT_FALSE(region.empty());
    for (const SDL_Rect& r : region) {
      EXPECT_TRUE(SDL_HasIntersection(&r, &c.area));
      for (const SDL_Rect& other : areas) {
        if (!same(other, c.area)) {
          EXPECT_FALSE(SDL_HasIntersection(&r, &other));
        }
      }
    }
    const Pixels partial = read(kNoImage);
    // Without this the same scene again would count as unchanged, and the comparison would prove
    // nothing.
    draw_->redraw_all();
    draw_scene(c.scene);
    ASSERT_TRUE(draw_->present());
    EXPECT_TRUE(partial.data == read(kNoImage).data);
  }
}

TEST_F(PartialFrame, UnchangedFrameForcedToDrawRedrawsNothing) {
  draw_scene({});
  ASSERT_TRUE(draw_->present());
  // Makes present draw although nothing changed, yet the region stays empty; redraw_all below
  // gives one rectangle of the full screen instead.
  draw_->force_draw();
  draw_scene({});
  ASSERT_TRUE(draw_->present());
  EXPECT_TRUE(draw_->last_redrawn().empty());
  draw_->redraw_all();
  draw_scene({});
  ASSERT_TRUE(draw_->present());
  ASSERT_EQ(draw_->last_redrawn().size(), 1u);
  EXPECT_TRUE(same(draw_->last_redrawn()[0], {0, 0, kW, kH}));
}

}  // namespace
}  // namespace pesten::testing
