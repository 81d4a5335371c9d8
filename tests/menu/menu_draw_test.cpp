/*
 * Checks what the menu paints by running it against a recording canvas and reading back the calls:
 * which sprites, texts and rectangles, where, how large and how opaque. A test brings a page to
 * rest or steps it frame by frame, draws it, then filters the recorded calls by name and sprite.
 * Positions are expected in multiples of S from the game's metrics, so they hold for the window
 * size in use. The meaning of an args index depends on the kind of call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "help/help.h"
#include "support/menu_game.h"

namespace pesten {
namespace {

using testing::MenuGame;

// Keeps the order in which the sprites were drawn, which the tests rely on when they take index 0
// for the first button or the back arrow. The recorder stores the id as a double, hence the cast.
std::vector<DrawCall> sprites_of(const RecordingDraw& d, SpriteId s) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : d.named("sprite"))
    if (c.args[0] == double(s)) out.push_back(c);
  return out;
}

// Clearing first makes the counts cover a single menu_draw and nothing left from earlier frames.
// The calls also stay in t.draw, so a test can ignore the returned copy and filter the recording
// instead.
std::vector<DrawCall> drawn_menu(MenuGame& t) {
  t.draw.calls.clear();
  menu_draw(t.game);
  return t.draw.calls;
}

// The horizontal scale, transform[0], falls by 0.1 a frame to 0, then the next page's face grows
// back by the same step. Reading 0 is 0.9, readings 9 and 10 are 0, reading 11 is 0.1 on the new
// face, and reading 20 is full width. A frame with neither face counts as width 0.
TEST(MenuDraw, FlipSquashesTheButtonsLikeATurningCard) {
  MenuGame t;
  t.settled_menu(0);
  t.click(1);
  std::vector<double> widths;
  for (int i = 0; i < 22; ++i) {
    const auto faces = sprites_of(t.draw, SpriteId::menu_play);
    const auto next_faces = sprites_of(t.draw, SpriteId::menu_quick_game);
    const auto& shown = faces.empty() ? next_faces : faces;
    widths.push_back(shown.empty() ? 0 : shown[0].transform[0]);
    t.frame();
  }
  const std::vector<double> expected = {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0, 0,
                                        0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1};
  ASSERT_EQ(widths.size(), expected.size());
  for (std::size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], expected[i], 1e-9) << i;
}

TEST(MenuDraw, ButtonsArrowsAndHoverInPortrait) {
  MenuGame t(320, 480);
  t.settled_menu(4);
  const Metrics m = metrics(t.game);
  // The pointer rests on an arrow, so the three buttons must all be unlit while the next arrow
  // alone has full alpha.
  const MenuPoint hovered = t.centre(kNext);
  t.game.input.pointer_x = hovered.x;
  t.game.input.pointer_y = hovered.y;
  const auto calls = drawn_menu(t);
  const auto faces = sprites_of(t.draw, SpriteId::button);
  ASSERT_EQ(faces.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // A column 160 S apart, each face at half size times S, silver when not hovered.
    EXPECT_DOUBLE_EQ(faces[i].transform[4], 160);
    // 0.6 * 480 is 288, the middle button's height on the screen; i - 1 puts the first button 160
    // S above it and the third 160 S below.
    EXPECT_NEAR(faces[i].transform[5], 0.6 * 480 + (i - 1) * 160 * m.S, 1e-9);
    EXPECT_DOUBLE_EQ(faces[i].args[4], 0.5 * m.S);
    EXPECT_EQ(faces[i].args[7], 192);
  }
  // Each shows the top-left corner of its background, a square of 112 S on the centre.
  const auto previews = t.draw.named("sprite_part");
  ASSERT_EQ(previews.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(previews[i].args[0], double(SpriteId::background_table_0) + i);
    // 224 source pixels at a scale of 0.5 S give the 112 S square, and starting at -56 S, half of
    // that, centres it on the button.
    EXPECT_EQ(previews[i].args[4], 224);
    EXPECT_EQ(previews[i].args[5], 224);
    EXPECT_NEAR(previews[i].args[6], -56 * m.S, 1e-9);
    EXPECT_NEAR(previews[i].args[8], 0.5 * m.S, 1e-9);
  }
  const auto arrows = sprites_of(t.draw, SpriteId::arrow);
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_NEAR(arrows[0].args[2], 160 - 160 * m.S, 1e-9);  // back, beside the middle button
  // Both arrows are the same sprite; a turn of 180 degrees makes the one that leads back.
  EXPECT_EQ(arrows[0].args[6], 180);
  EXPECT_EQ(arrows[0].args[10], 0.6);
  EXPECT_NEAR(arrows[1].args[2], 160 + 160 * m.S, 1e-9);
  EXPECT_EQ(arrows[1].args[6], 0);
  EXPECT_EQ(arrows[1].args[10], 1);  // hovered

  // A hovered button is white.
  const MenuPoint b = t.centre(2);
  t.game.input.pointer_x = b.x;
  t.game.input.pointer_y = b.y;
  drawn_menu(t);
  const auto lit = sprites_of(t.draw, SpriteId::button);
  EXPECT_EQ(lit[0].args[7], 192);
  EXPECT_EQ(lit[1].args[7], 255);
  EXPECT_EQ(lit[2].args[7], 192);
}

TEST(MenuDraw, ArrowsByPage) {
  struct Case {
    int page, arrows;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{3, 2}, Case{4, 2}, Case{5, 1}, Case{6, 2}, Case{7, 1},
                 Case{8, 1}, Case{9, 2}, Case{10, 2}, Case{11, 2}, Case{12, 2}, Case{13, 2},
                 Case{14, 1}, Case{15, 1}}) {
    MenuGame t;
    // Page 8 is the in-game menu, so it is opened with the in-game flag set.
    t.settled_menu(c.page, c.page == 8);
    drawn_menu(t);
    EXPECT_EQ(sprites_of(t.draw, SpriteId::arrow).size(), std::size_t(c.arrows)) << c.page;
  }
}

TEST(MenuDraw, MainMenuAndInGameMenuLayers) {
  MenuGame t;
  create_menu(t.game);
  t.frame();
  // The first frame: only the badge, faint in the corner.
  auto calls = drawn_menu(t);
  ASSERT_EQ(calls.size(), 1u);
  const Metrics m = metrics(t.game);
  EXPECT_EQ(calls[0].args[0], double(SpriteId::badge));
  EXPECT_NEAR(calls[0].args[2], 800 - 24 * m.S, 1e-9);
  EXPECT_EQ(calls[0].args[10], 0.2);
  // With the frame above this makes 80, by which time the title and the buttons must be on screen.
  t.frames(79);
  drawn_menu(t);
  EXPECT_TRUE(t.draw.named("rectangle").empty());  // no veil
  const auto title = sprites_of(t.draw, SpriteId::zub);
  ASSERT_EQ(title.size(), 2u);
  // The word's left half on the left, its right half on the right.
  EXPECT_EQ(title[0].args[1], 0);
  EXPECT_EQ(title[1].args[1], 1);
  EXPECT_LT(title[0].args[2], title[1].args[2]);
  EXPECT_EQ(sprites_of(t.draw, SpriteId::menu_play).size(), 1u);

  // A second game keeps the main menu's calls out of this recording, so an empty result for the
  // title or badge really speaks for the in-game menu.
  MenuGame g;
  open_in_game_menu(g.game);
  g.frames(10);
  drawn_menu(g);
  const auto veil = g.draw.named("rectangle");
  ASSERT_EQ(veil.size(), 1u);
  EXPECT_EQ(veil[0].colour, kBlack);
  EXPECT_DOUBLE_EQ(veil[0].alpha, 0.5);
  EXPECT_TRUE(sprites_of(g.draw, SpriteId::zub).empty());
  EXPECT_TRUE(sprites_of(g.draw, SpriteId::badge).empty());
  EXPECT_EQ(sprites_of(g.draw, SpriteId::menu_end_game).size(), 1u);
  bool end_label = false;
  for (const DrawCall& c : g.draw.named("text")) end_label |= c.text == "END#GAME";
  EXPECT_TRUE(end_label);
}

// One call in all means the white rectangle, as large as the 800 by 480 window, replaces the page
// instead of lying over it. With the help open the menu still exists but must draw nothing.
TEST(MenuDraw, DialogShowsWhiteAndHelpShowsNothing) {
  MenuGame t;
  t.settled_menu(3);
  t.click(3);
  const auto calls = drawn_menu(t);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "rectangle");
  EXPECT_EQ(calls[0].colour, kWhite);
  EXPECT_EQ(calls[0].alpha, 1);
  EXPECT_EQ(calls[0].args[2], 800);
  EXPECT_EQ(calls[0].args[3], 480);

  MenuGame h;
  h.settled_menu(0);
  create_help(h.game);
  EXPECT_TRUE(drawn_menu(h).empty());
}

TEST(MenuDraw, LabelsFitTheirButtons) {
  struct Case {
    std::string name;
    double scale;  // before S
  };
  // The recording font is 10 pixels a character: 30 characters fit 120 pixels at 0.4.
  // A "#" is a letter of the name, drawn on the one line with the rest.
  for (const Case& c : {Case{"Ann", 0.5}, Case{"", 0.5}, Case{std::string(30, 'x'), 0.4},
                        Case{std::string(15, 'x') + '#' + std::string(14, 'x'), 0.4}}) {
    MenuGame t;
    t.window().player_name = c.name;
    t.settled_menu(3);
    drawn_menu(t);
    const Metrics m = metrics(t.game);
    int shadows = 0;
    for (const DrawCall& d : t.draw.named("text")) {
      if (d.text != c.name) continue;
      // Half size is the normal scale, reduced only when the text would be too wide. "Ann" takes
      // 30 * 0.5 = 15 pixels and keeps it; 30 characters would take 300 * 0.5 = 150, so the scale
      // drops to 120 / 300 = 0.4.
      EXPECT_NEAR(d.args[2], c.scale * m.S, 1e-9) << c.name;
      EXPECT_LE(t.draw.line_width(c.name) * d.args[2], 120 * m.S + 1e-9);
      EXPECT_TRUE(d.one_line) << c.name;
      if (d.colour == kBlack) {
        ++shadows;
        EXPECT_EQ(d.alpha, 0.2);
      } else {
        EXPECT_EQ(d.colour, kYellow);
        EXPECT_EQ(d.alpha, 0.6);
      }
    }
    // The shadow is eight faint black copies of the text. The count also catches a label that was
    // not drawn, as the loop above would then have checked nothing, and it holds for an empty name
    // too.
    EXPECT_EQ(shadows, 8) << c.name;
  }

  MenuGame counts;
  counts.window().game_rounds = 3;
  counts.window().game_players = 5;
  counts.settled_menu(2);
  drawn_menu(counts);
  std::string shown;
  for (const DrawCall& d : counts.draw.named("text"))
    if (d.colour == kYellow) shown += d.text;
  // The rounds come before the players, and no other yellow text is on the page.
  EXPECT_EQ(shown, "35");
  // Drawing must put the canvas alpha back to 1, or whatever is drawn next would come out faint.
  EXPECT_EQ(counts.draw.alpha(), 1);
}

TEST(MenuDraw, FallingCardsFadeInFromTheAtlas) {
  MenuGame t;
  Menu& m = create_menu(t.game);
  t.frames(20);  // the window has built its atlas; time 20 is a third into the fade
  const Metrics mt = metrics(t.game);
  std::size_t waiting = 0;
  // Cards more than three card heights above the window's top are not drawn yet, so they are left
  // out of the expected count.
  for (const MenuCard& c : m.cards) waiting += c.height < -3.0 * mt.CH;
  drawn_menu(t);
  const auto cells = t.draw.named("image_part");
  EXPECT_EQ(cells.size(), 2 * (m.cards.size() - waiting));  // a back and a face each
  // At two calls a card this allows 55 cards.
  EXPECT_LE(cells.size(), 110u);
  for (const DrawCall& c : cells) {
    // The cells come from the window's one card image, which is why the frames have to run before
    // the drawing.
    EXPECT_EQ(c.args[0], t.window().sprite_cards);
    EXPECT_NEAR(c.alpha, 1.0 / 3, 1e-9);
  }

  MenuGame g;
  open_in_game_menu(g.game);
  g.frames(20);
  drawn_menu(g);
  EXPECT_TRUE(g.draw.named("image_part").empty());
}

// Page 7 offers designs 3 and 4 and the random choice. The first two are drawn as whole images
// from sprite_deck, while the third has only its label to be found by.
TEST(MenuDraw, CardBackButtonsShowTheirDesigns) {
  MenuGame t;
  t.settled_menu(7);
  t.frames(2);  // the window builds the five back images
  drawn_menu(t);
  std::vector<double> shown;
  for (const DrawCall& c : t.draw.named("image")) shown.push_back(c.args[0]);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], t.window().sprite_deck[3]);
  EXPECT_EQ(shown[1], t.window().sprite_deck[4]);
  bool random_label = false;
  for (const DrawCall& c : t.draw.named("text")) random_label |= c.text == "RANDOM#CARDS";
  EXPECT_TRUE(random_label);
}

}  // namespace
}  // namespace pesten
