// SPDX-License-Identifier: GPL-3.0-or-later
// The atlas's faces in Dutch: the court cards' corners read B, V and H (the ace's A stays),
// the English letters come back with the setting, and a change of language mid-game draws
// the faces again.
#include <gtest/gtest.h>

#include <string>

#include "core/metrics.h"
#include "core/translate.h"
#include "sdl/sdl_game.h"
#include "support/dutch.h"
#include "window/card_art.h"
#include "window/card_atlas.h"
#include "window/card_draw.h"
#include "window/window.h"
#include "window/window_timing.h"

namespace pesten::testing {
namespace {

class DutchCards : public SdlGameTest {
 protected:
  // The atlas as the window draws it in its first frame.
  Pixels atlas() {
    frame();
    finish_card_art(g());
    return read(g().window->sprite_cards);
  }
  // Whether two atlases differ in one part of a card's cell: the top-left corner's index
  // (the letter over the suit glyph) or the middle, where a court card's picture is.
  enum class Part { corner, middle };
  bool differ(const Pixels& a, const Pixels& b, int value, Part part) {
    const Metrics m = metrics(g());
    const AtlasCell c =
        atlas_cell_origin(atlas_face_cell(create_card(kSpades, value, -1)), m.CW, m.CH);
    const int x0 = c.x + render::kCellMargin, y0 = c.y + render::kCellMargin;
    const int w = part == Part::corner ? m.CW / 4 : m.CW / 3, h = m.CH / 5;
    const int left = part == Part::corner ? x0 : x0 + m.CW / 3;
    const int top = part == Part::corner ? y0 : y0 + 2 * m.CH / 5;
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x) {
        const Rgba p = a.at(x, y), q = b.at(x, y);
        if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return true;
      }
    return false;
  }
};

TEST_F(DutchCards, CourtCornersReadBVHAndTheSettingKeepsJQK) {
  open(800, 480);
  const Pixels english = atlas();
  open(800, 480);  // a new window reads the language from the environment: English here
  InDutch dutch;
  const Pixels nl = atlas();
  g().window->english_letters = 1;
  const Pixels kept = atlas();
  ASSERT_GT(english.w, 0);
  ASSERT_EQ(english.w, nl.w);

  EXPECT_EQ(face_letters(g()), "AJQK");
  for (int value : {kJack, kQueen, kKing}) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(differ(english, nl, value, Part::corner)) << "the Dutch letter in the corner";
    EXPECT_FALSE(differ(english, nl, value, Part::middle)) << "the same picture";
  }
  // An ace is an aas: A in both; the numbers are the same everywhere.
  for (int value : {kAce, 2, 7, 10}) EXPECT_FALSE(differ(english, nl, value, Part::corner));
  EXPECT_TRUE(english.data == kept.data) << "English letters in Dutch draw the English atlas";
}

TEST_F(DutchCards, ALanguageChangeDrawsTheFacesAgain) {
  Pixels fresh;
  {
    open(800, 480);
    InDutch dutch;
    fresh = atlas();
  }
  open(800, 480);
  const Pixels english = atlas();
  InDutch dutch;
  EXPECT_EQ(face_letters(g()), "ABVH");
  const Pixels changed = atlas();
  ASSERT_EQ(fresh.w, changed.w);
  EXPECT_FALSE(english.data == changed.data);
  EXPECT_TRUE(fresh.data == changed.data) << "as drawn in Dutch from the start";
  // And back, by the setting alone.
  g().window->english_letters = 1;
  EXPECT_TRUE(atlas().data == english.data);
}

}  // namespace
}  // namespace pesten::testing
