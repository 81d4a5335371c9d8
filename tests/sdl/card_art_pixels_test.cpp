// SPDX-License-Identifier: GPL-3.0-or-later
// The card art spread over frames, as a resizable window builds it, against the art built
// whole in one frame: every frame and the finished atlas have the same pixels.
#include <gtest/gtest.h>

#include <vector>

#include "match/start_match.h"
#include "sdl/sdl_game.h"
#include "window/card_art.h"
#include "window/card_draw.h"
#include "window/window.h"

namespace pesten::testing {
namespace {

class SpreadCardArt : public SdlGameTest {
 protected:
  struct Shots {
    std::vector<Pixels> frames;  // after each resize, then as the spread build goes on
    Pixels atlas;
    int cells_left_after_resize = 0;
  };

  Shots play(bool spread) {
    Shots s;
    open(800, 480);
    g().window->card_art.spread = spread;
    start_match(g(), MatchKind::custom, 4, 1);
    frames(200);  // dealt, the cards in hand face up
    struct Size {
      int w, h;
    };
    // Bigger, a drag's next size, and portrait, where the cards are drawn differently.
    for (const Size size : {Size{1000, 600}, Size{1003, 602}, Size{480, 800}}) {
      resize(size.w, size.h);
      frame();
      s.frames.push_back(read(kNoImage));
      if (s.cells_left_after_resize == 0)
        s.cells_left_after_resize = g().window->card_art.cells_left;
      for (int i = 0; i < 3; ++i) {
        frame();
        s.frames.push_back(read(kNoImage));
      }
    }
    finish_card_art(g());
    s.atlas = read(g().window->sprite_cards);
    return s;
  }
};

TEST_F(SpreadCardArt, DrawsThePixelsOfAWholeRebuild) {
  const Shots whole = play(false);
  const Shots spread = play(true);
  ASSERT_GT(spread.cells_left_after_resize, 0) << "the spread build was still under way";
  ASSERT_EQ(whole.frames.size(), spread.frames.size());
  for (std::size_t i = 0; i < whole.frames.size(); ++i) {
    ASSERT_EQ(whole.frames[i].w, spread.frames[i].w) << i;
    EXPECT_TRUE(whole.frames[i].data == spread.frames[i].data) << "frame " << i;
  }
  EXPECT_EQ(whole.atlas.w, spread.atlas.w);
  EXPECT_TRUE(whole.atlas.data == spread.atlas.data);
}

// A window made smaller draws its cards in the drawing aid that its larger size left, a
// texture much larger than it needs: the atlas is the one drawn at that size from the start.
TEST_F(SpreadCardArt, AnAtlasDrawnInALargerSizesAidIsTheSame) {
  const auto atlas = [&](bool shrunk) {
    open(shrunk ? 1400 : 1000, shrunk ? 840 : 600);
    frame();
    finish_card_art(g());
    if (shrunk) {
      resize(1000, 600);
      frame();
      finish_card_art(g());
    }
    return read(g().window->sprite_cards);
  };
  const Pixels fresh = atlas(false), shrunk = atlas(true);
  ASSERT_GT(fresh.w, 0);
  ASSERT_EQ(fresh.w, shrunk.w);
  EXPECT_TRUE(fresh.data == shrunk.data);
}

// A window whose longer side is dragged, or that turns to portrait, keeps its card art's
// pixels, finished or still being drawn: the table is drawn exactly as with art drawn afresh.
TEST_F(SpreadCardArt, ArtKeptForTheSameShorterSideIsArtDrawnAfresh) {
  const auto play = [&](bool event, bool spread, bool drop_atlas) {
    std::vector<Pixels> shots;
    open(800, 480);
    g().window->card_art.spread = spread;
    start_match(g(), MatchKind::custom, 4, 1);
    frames(200);
    resize(1000, 600);
    frame();
    EXPECT_EQ(g().window->card_art.cells_left > 0, spread);
    for (auto [w, h] : {std::pair{1100, 600}, std::pair{600, 1000}}) {
      event ? resize_by_event(w, h) : resize(w, h);
      if (drop_atlas) drop_card_atlas(g());  // as the four-colour toggle does
      for (int i = 0; i < 2; ++i) {
        frame();
        shots.push_back(read(kNoImage));
      }
    }
    finish_card_art(g());
    shots.push_back(read(g().window->sprite_cards));
    shots.push_back(read(g().window->sprite_deck[g().window->current_deck]));
    return shots;
  };
  for (auto [spread, drop_atlas] : {std::pair{false, false}, {true, false}, {true, true}}) {
    const std::vector<Pixels> afresh = play(false, spread, drop_atlas),
                              kept = play(true, spread, drop_atlas);
    ASSERT_EQ(afresh.size(), kept.size());
    for (std::size_t i = 0; i < afresh.size(); ++i) {
      ASSERT_EQ(afresh[i].w, kept[i].w) << i;
      EXPECT_TRUE(afresh[i].data == kept[i].data)
          << (spread ? "spread" : "whole") << (drop_atlas ? ", atlas dropped" : "")
          << ": frames, atlas, back: " << i;
    }
  }
}

}  // namespace
}  // namespace pesten::testing
