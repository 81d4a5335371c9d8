// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/card_art.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/metrics.h"
#include "support/test_game.h"
#include "window/card_atlas.h"
#include "window/card_draw.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::TestGame;

// Cells drawn into the atlas since the calls were last cleared, by the shading every built
// cell gets last.
int cells_drawn(const TestGame& t) {
  int n = 0;
  // Shading is recorded for cards drawn straight to the screen too, so only calls that target the
  // atlas count as built cells.
  for (const DrawCall& c : t.draw.named("round_rect_gradient"))
    if (c.target == t.game.window->sprite_cards) ++n;
  return n;
}

// Gives each test a fresh game whose card images are built over several frames. No frame has been
// drawn when a test starts, so its first window_draw is the one that makes the images.
struct SpreadArt : ::testing::Test {
  TestGame t{800, 480};
  Game& g = t.game;
  void SetUp() override {
    create_window(g);
    // The flag lives in the window, so it can only be set after create_window, and it has to be
    // set before the first frame starts a build.
    g.window->card_art.spread = true;
  }
  CardArt& art() { return g.window->card_art; }
};

// Both games go through the same creation, drawing and resizing, so their ids can be compared one
// for one.
TEST_F(SpreadArt, ImagesGetTheIdsOfAWholeRebuild) {
  TestGame whole(800, 480);
  create_window(whole.game);
  for (int round = 0; round < 2; ++round) {
    window_draw(g);
    window_draw(whole.game);
    EXPECT_EQ(g.window->sprite_cards, whole.game.window->sprite_cards) << round;
    EXPECT_EQ(g.window->sprite_deck, whole.game.window->sprite_deck) << round;
    EXPECT_GT(art().cells_left, 0) << "the spread rebuild is still under way";
    EXPECT_EQ(whole.game.window->card_art.cells_left, 0);
    // Resizing drops the images. The second round therefore starts from a spread build broken off
    // midway, and the ids must still agree with those of the game that had finished.
    resize_window(g);
    resize_window(whole.game);
  }
}

// Follows the count of unbuilt cells. With 60 cells, the five of hearts leaves 59; after the
// resize that card is rebuilt in the first frame, and the other 59 follow in portions of at most
// kSpareCellsPerFrame.
TEST_F(SpreadArt, BuildsWhatTheLastFrameShowedThenAFewCellsAFrame) {
  window_draw(g);
  EXPECT_EQ(cells_drawn(t), 0) << "the frame that makes the images builds only what it shows";
  draw_card_pos(g, 100, 100, 0, {kHearts, 5, 0}, false, 1);
  EXPECT_EQ(cells_drawn(t), 1) << "a cell drawn from before its turn is built then";
  EXPECT_EQ(art().cells_left, kAtlasCells - 1);

  // After a resize the cells the last frame showed come first, and only they.
  resize_window(g);
  // The resize has dropped the atlas and this game does not make it on demand, so the queen of
  // spades is not remembered as shown. Its cell must still be unbuilt after the next frame.
  draw_card_pos(g, 100, 100, 0, {kSpades, 12, 0}, false, 1);  // no atlas: nothing drawn
  t.draw.calls.clear();
  window_draw(g);
  EXPECT_EQ(cells_drawn(t), 1);
  EXPECT_TRUE(art().built[atlas_face_cell({kHearts, 5, 0})]);
  EXPECT_FALSE(art().built[atlas_face_cell({kSpades, 12, 0})]);

  // The frame just drawn counts as the first. The limit of 100 ends the loop if a build stops
  // making progress.
  int frames = 1;
  for (; art().cells_left > 0 && frames < 100; ++frames) {
    t.draw.calls.clear();
    window_draw(g);
    EXPECT_LE(cells_drawn(t), render::kSpareCellsPerFrame);
  }
  EXPECT_EQ(art().cells_left, 0);
  // One frame for the remembered card, then the remaining cells divided by the portion and rounded
  // up. With a portion of 4, for example, 59 cells would take (59 + 3) / 4 = 15 frames, 16 in all.
  EXPECT_EQ(frames,
            1 + (kAtlasCells - 1 + render::kSpareCellsPerFrame - 1) / render::kSpareCellsPerFrame);
  EXPECT_FALSE(t.draw.image_exists(art().large)) << "the drawing aids go with the last cell";
  EXPECT_FALSE(t.draw.image_exists(art().blank));
}

TEST_F(SpreadArt, ABackCellDrawsItsBackFirst) {
  window_draw(g);
  // A copy, because drawing the back empties the list in the art and the ids are still needed to
  // check that the images were freed.
  const BackStages pending = art().backs[2];
  ASSERT_EQ(pending.images.size(), 3u) << "drawn four times larger, halved twice";
  t.draw.calls.clear();
  // A face-down card shows the current deck's back, so this choice decides which pending back the
  // next draw has to finish.
  g.window->current_deck = 2;
  draw_card_pos(g, 100, 100, 0, {kHearts, 5, 0}, true, 1);
  EXPECT_TRUE(art().backs[2].images.empty());
  EXPECT_FALSE(art().backs[1].images.empty()) << "no other back";
  bool back_copied = false;
  // The first argument of an image call is the image copied. Finding this back copied into the
  // atlas shows that its cell was filled from the finished image.
  for (const DrawCall& c : t.draw.named("image"))
    if (c.args[0] == g.window->sprite_deck[2] && c.target == g.window->sprite_cards)
      back_copied = true;
  EXPECT_TRUE(back_copied);
  // The last stage, at the back's final size, is left out; only the larger ones must be gone.
  for (std::size_t i = 0; i + 1 < pending.images.size(); ++i)
    EXPECT_FALSE(t.draw.image_exists(pending.images[i])) << i;
}

// A cell may be built in the middle of the caller's own drawing, which switches target, font,
// blending and write mask. The two cases differ in each field compared, so a state reset to fixed
// defaults could not pass both.
TEST_F(SpreadArt, BuildingOnDemandKeepsTheDrawingState) {
  window_draw(g);
  const ImageId elsewhere = t.draw.target_create(50, 50);
  struct Case {
    DrawState state;
  };
  const Case cases[] = {
      {{kRed,
        0.5,
        FontId::ace,
        HAlign::right,
        VAlign::bottom,
        Blend::subtractive,
        {true, true, true, false},
        kNoImage}},
      {{kBlue,
        0.25,
        FontId::cards,
        HAlign::center,
        VAlign::middle,
        Blend::normal,
        {true, true, true, true},
        elsewhere}},
  };
  int value = 1;
  for (const Case& c : cases) {
    t.draw.set_state(c.state);
    // Each case takes another club, the ace and then the two. A repeated card would already be in
    // the atlas, and the second case would only copy it without building.
    draw_card_face_tinted(g, 100, 100, {kClubs, value++, 0}, kWhite);
    const DrawState after = t.draw.state();
    EXPECT_EQ(after.colour, c.state.colour);
    EXPECT_EQ(after.alpha, c.state.alpha);
    EXPECT_EQ(after.font, c.state.font);
    EXPECT_EQ(after.halign, c.state.halign);
    EXPECT_EQ(after.valign, c.state.valign);
    EXPECT_EQ(after.blend, c.state.blend);
    // Only the alpha channel's mask is compared, as it is the one in which the cases differ.
    EXPECT_EQ(after.write[3], c.state.write[3]);
    EXPECT_EQ(after.target, c.state.target);
    // The copy itself went where the caller draws, at the caller's opacity.
    const DrawCall& copy = t.draw.calls.back();
    EXPECT_EQ(copy.name, "image_part");
    EXPECT_EQ(copy.target, c.state.target);
    EXPECT_EQ(copy.args.back(), c.state.alpha);
  }
}

// Every picture a rebuild draws was asked for ahead, at the scale it lands on its target.
TEST(CardArtPrefetch, AsksAheadForEveryPictureItDraws) {
  for (const bool spread : {false, true}) {
    // The four-colour deck uses other picture frames for clubs, diamonds and the blue joker, so
    // the requests made ahead must follow the setting as well.
    for (const int four_colours : {0, 1}) {
      TestGame t(1003, 611);
      create_window(t.game);
      t.game.window->card_art.spread = spread;
      t.game.window->four_colours = four_colours;
      // Enough frames for the spread build to reach every picture. The exact count below fails if
      // one is still waiting, and also if a later frame draws one again.
      for (int frame = 0; frame < 30; ++frame) window_draw(t.game);
      const auto pictures = t.draw.named("sprite");
      ASSERT_EQ(pictures.size(), 12u + 3 + 2) << "courts, jokers and the title's halves";
      for (const DrawCall& c : pictures) {
        // The scale on the target is the sprite's own scale times that of the transform in force:
        // 0.5 drawn under a doubling transform lands at 1.
        const SpriteUse drawn{SpriteId(int(c.args[0])), int(c.args[1]), c.args[4] * c.transform[0]};
        const bool asked = std::any_of(
            t.draw.prefetched.begin(), t.draw.prefetched.end(), [&](const SpriteUse& u) {
              // The scales are compared exactly, without a tolerance, so the request must arrive
              // at the very same floating-point value as the drawing.
              return u.sprite == drawn.sprite && u.frame == drawn.frame && u.scale == drawn.scale;
            });
        EXPECT_TRUE(asked) << "sprite " << c.args[0] << " frame " << drawn.frame << " at "
                           << drawn.scale << (spread ? ", spread" : "");
      }
    }
  }
}

// A window's first frame makes the images only if it draws a card, at its first card; else
// the next frame makes them. Either way they get the ids of a whole rebuild.
TEST(LazyFirstFrame, MakesTheImagesAtTheFirstCardOrInTheNextFrame) {
  for (const bool card : {false, true}) {
    TestGame lazy(800, 480), whole(800, 480);
    create_window(lazy.game);
    create_window(whole.game);
    CardArt& art = lazy.game.window->card_art;
    art.spread = art.lazy_first = true;
    window_draw(lazy.game);
    // Making the images creates drawing targets, so having none recorded shows that the first
    // frame put the work off.
    EXPECT_TRUE(lazy.draw.named("target_create").empty()) << card;
    if (card) {
      lazy.draw.set_colour(kRed);
      lazy.draw.set_alpha(0.5);
      draw_card_pos(lazy.game, 100, 100, 0, {kHearts, 5, 0}, false, 1);
      EXPECT_EQ(cells_drawn(lazy), 1) << "the card's cell, built as it is drawn";
      const DrawCall& copy = lazy.draw.calls.back();
      EXPECT_EQ(copy.name, "image_part");
      EXPECT_EQ(copy.target, kNoImage) << "the card went where the caller draws";
      EXPECT_EQ(copy.args.back(), 0.5);
      EXPECT_EQ(lazy.draw.state().colour, kRed);
      EXPECT_EQ(lazy.draw.state().target, kNoImage);
    }
    window_draw(whole.game);
    EXPECT_EQ(lazy.game.window->sprite_cards, card ? whole.game.window->sprite_cards : kNoImage);
    lazy.draw.calls.clear();
    window_draw(lazy.game);
    // If a card already made the images, this frame must create no target; if none did, this is
    // the frame that must.
    EXPECT_EQ(lazy.draw.named("target_create").empty(), card) << "made once";
    EXPECT_TRUE(lazy.draw.image_exists(lazy.game.window->sprite_cards)) << card;
    EXPECT_EQ(lazy.game.window->sprite_cards, whole.game.window->sprite_cards) << card;
    EXPECT_EQ(lazy.game.window->sprite_deck, whole.game.window->sprite_deck) << card;
  }
}

TEST_F(SpreadArt, FinishingDrawsEverythingPending) {
  window_draw(g);
  // Called after a single frame, while all the cells and backs are still waiting, so it has the
  // whole build to do.
  finish_card_art(g);
  EXPECT_EQ(art().cells_left, 0);
  for (const BackStages& b : art().backs) EXPECT_TRUE(b.images.empty());
  // A later frame has nothing left to build.
  t.draw.calls.clear();
  window_draw(g);
  EXPECT_EQ(cells_drawn(t), 0);
}

TEST_F(SpreadArt, DroppingMidwayFreesTheDrawingAids) {
  window_draw(g);
  window_draw(g);
  const ImageId large = art().large, blank = art().blank;
  // Relies on the first back still being pending after two frames, since front() needs a list that
  // is not empty.
  const ImageId stage = art().backs[0].images.front();
  ASSERT_TRUE(t.draw.image_exists(large));
  resize_window(g);
  EXPECT_FALSE(t.draw.image_exists(large));
  EXPECT_FALSE(t.draw.image_exists(blank));
  EXPECT_FALSE(t.draw.image_exists(stage));
  EXPECT_EQ(g.window->sprite_cards, kNoImage);
  // The four-colour switch drops the atlas alone; the backs stay.
  window_draw(g);
  // Taken after the redraw, because the resize gave up the earlier backs. Equal ids after the next
  // frame show that dropping the atlas did not make the backs anew.
  const auto backs = g.window->sprite_deck;
  drop_card_atlas(g);
  EXPECT_FALSE(t.draw.image_exists(art().large));
  window_draw(g);
  EXPECT_EQ(g.window->sprite_deck, backs);
  EXPECT_TRUE(t.draw.image_exists(g.window->sprite_cards));
}

}  // namespace
// The drawing aid may be made for the largest window the screen holds, where a window's
// border is dragged: a 1920 x 1080 screen's cards are 144 x 216, its aid twice ten columns
// and six rows of cells 10 pixels larger. Elsewhere, or with the screen unknown, no room.
TEST(CardAtlasAid, AsksForTheRoomOfTheScreensLargestWindowWhereWindowsAreDragged) {
  struct Case {
    PlatformKind kind;
    int display_w, display_h;
    std::pair<int, int> room;
  };
  // A card of 144 x 216 has a cell of 154 x 226, so the room is 2 * 10 * 154 = 3080 by 2 * 6 * 226
  // = 2712. The upright screen expects the same room as the one lying on its side.
  for (const Case& c :
       {Case{PlatformKind::desktop, 1920, 1080, {3080, 2712}},
        Case{PlatformKind::desktop, 1080, 1920, {3080, 2712}},
        Case{PlatformKind::store, 1920, 1080, {3080, 2712}},
        Case{PlatformKind::desktop, 0, 0, {0, 0}}, Case{PlatformKind::android, 1920, 1080, {0, 0}},
        Case{PlatformKind::phone, 1920, 1080, {0, 0}},
        Case{PlatformKind::web, 1920, 1080, {0, 0}}}) {
    TestGame t(800, 480, c.kind);
    // The screen's size must be in place before the first frame, which asks for the aid. The
    // window stays at 800 x 480, so the large room can only come from the screen.
    t.runtime.display_w = c.display_w, t.runtime.display_h = c.display_h;
    create_window(t.game);
    window_draw(t.game);
    // The aid is asked for once on each platform; where no room is wanted, the request carries 0 x
    // 0.
    ASSERT_EQ(t.draw.aid_rooms.size(), 1u) << int(c.kind);
    EXPECT_EQ(t.draw.aid_rooms[0], c.room) << int(c.kind) << " " << c.display_w;
  }
}

}  // namespace pesten
