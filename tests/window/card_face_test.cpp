// SPDX-License-Identifier: GPL-3.0-or-later
// Card faces, backs and the atlas, checked through the recorded drawing calls.
#include <gtest/gtest.h>

#include <cmath>

#include "core/metrics.h"
#include "support/card_calls.h"
#include "support/dutch.h"
#include "support/test_game.h"
#include "values/card_names.h"
#include "window/card_atlas.h"
#include "window/card_draw.h"
#include "window/window.h"
#include "window/window_timing.h"

namespace pesten {
namespace {

using testing::TestGame;

struct CardFace : ::testing::Test {
  TestGame t{800, 480};
  Game& g = t.game;
  void SetUp() override { create_window(g); }
  // The texts of one card drawn at (100, 50), in drawing order.
  std::vector<DrawCall> texts_of(int colour, int value) {
    t.draw.calls.clear();
    draw_card(g, 100, 50, colour, value, -1);
    return t.draw.named("text");
  }
};

TEST_F(CardFace, SuitGlyphsAndColours) {
  struct Case {
    int suit;
    std::string glyph;
    Colour colour;
  };
  const Case cases[] = {{0, "\u2660", kBlack}, {1, "\u2663", kBlack}, {2, "\u2666", kRed},
                        {3, "\u2665", kRed},   {10, "X", kBlack},     {11, "X", kRed},
                        {12, "X", kBlue}};
  for (const Case& c : cases) {
    g.draw.set_colour({1, 2, 3});
    EXPECT_EQ(get_card_colour(g, c.suit), c.glyph) << c.suit;
    EXPECT_EQ(g.draw.colour(), c.colour) << c.suit;
  }
  g.draw.set_colour({1, 2, 3});
  EXPECT_EQ(get_card_colour(g, 7), "X");
  EXPECT_EQ(g.draw.colour(), (Colour{1, 2, 3}));

  EXPECT_EQ(get_card_value(g, 1), "A");
  EXPECT_EQ(get_card_value(g, 10), "10");
  EXPECT_EQ(get_card_value(g, 11), "J");
  EXPECT_EQ(get_card_value(g, 12), "Q");
  EXPECT_EQ(get_card_value(g, 13), "K");
}

// A Dutch deck prints B, V and H on its court cards and A on its aces; the setting keeps the
// English letters. The corner draws what the lookup says, and the hints name the same cards.
TEST_F(CardFace, DutchLettersInTheCornersUnlessTheSettingKeepsTheEnglish) {
  struct Case {
    int value;
    std::string dutch, english, words;
  };
  const Case cases[] = {{kAce, "A", "A", "een aas"},     {7, "7", "7", "een zeven"},
                        {10, "10", "10", "een tien"},    {kJack, "B", "J", "een boer"},
                        {kQueen, "V", "Q", "een vrouw"}, {kKing, "H", "K", "een heer"},
                        {kJoker, "", "", "een joker"}};
  testing::InDutch dutch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(rank_letter(c.value, CardLetters::language), c.dutch);
    EXPECT_EQ(rank_letter(c.value, CardLetters::english), c.english);
    EXPECT_EQ(rank_words(c.value), c.words);
    for (int kept : {0, 1}) {
      g.window->english_letters = kept;
      EXPECT_EQ(get_card_value(g, c.value), kept ? c.english : c.dutch);
      if (c.value == kJoker) continue;
      const std::vector<DrawCall> texts = texts_of(kSpades, c.value);
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts.front().text, kept ? c.english : c.dutch);
    }
    g.window->english_letters = 0;
  }
}

TEST_F(CardFace, FourColourDeckInksClubsAndDiamondsEverywhere) {
  struct Case {
    int suit;
    Colour four;      // with four colours: glyph, index, pips
    int court_frame;  // and the court picture's frame
  };
  const Case cases[] = {{kSpades, kBlack, 0},
                        {kClubs, render::kFourColourClubs, 4},
                        {kDiamonds, render::kFourColourDiamonds, 5},
                        {kHearts, kRed, 3}};
  g.window->four_colours = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suit);
    get_card_colour(g, c.suit);
    EXPECT_EQ(g.draw.colour(), c.four);
    // The six of the suit: label, glyph and every pip in the suit's ink.
    const auto six = texts_of(c.suit, 6);
    ASSERT_EQ(six.size(), 4u + 6);
    for (const DrawCall& text : six) EXPECT_EQ(text.colour, c.four) << text.text;
    for (int v : {kJack, kQueen, kKing}) {
      t.draw.calls.clear();
      draw_card(g, 100, 50, c.suit, v, -1);
      const auto s = t.draw.named("sprite");
      ASSERT_EQ(s.size(), 1u);
      EXPECT_EQ(s[0].args[1], c.court_frame) << v;
    }
  }
  // The blue joker turns violet, ink and picture, to stand apart from the blue diamonds; the
  // others keep their colours.
  get_card_colour(g, kBlueJoker);
  EXPECT_EQ(g.draw.colour(), render::kFourColourBlueJoker);
  t.draw.calls.clear();
  draw_card(g, 100, 50, kBlueJoker, kJoker, -1);
  ASSERT_EQ(t.draw.named("sprite").size(), 1u);
  EXPECT_EQ(t.draw.named("sprite")[0].args[1], render::kFourColourBlueJokerFrame);
  get_card_colour(g, kRedJoker);
  EXPECT_EQ(g.draw.colour(), kRed);
  get_card_colour(g, kBlackJoker);
  EXPECT_EQ(g.draw.colour(), kBlack);
  // And without the option the deck is the two-colour one.
  g.window->four_colours = 0;
  for (const DrawCall& text : texts_of(kClubs, 6)) EXPECT_EQ(text.colour, kBlack);
  for (const DrawCall& text : texts_of(kDiamonds, 6)) EXPECT_EQ(text.colour, kRed);
  get_card_colour(g, kBlueJoker);
  EXPECT_EQ(g.draw.colour(), kBlue);
}

TEST_F(CardFace, HaloBodyMaskAndShading) {
  const Metrics m = metrics(g);
  t.draw.calls.clear();
  draw_card(g, 100, 50, kHearts, 10, -1);
  const auto rects = t.draw.named("round_rect");
  ASSERT_EQ(rects.size(), 6u);  // four halo layers, the black body, the white body
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(rects[i].args[0], 100 - i);
    EXPECT_DOUBLE_EQ(rects[i].args[3], 50 + m.CH - 1 + i);
    EXPECT_DOUBLE_EQ(rects[i].args[4], 12 * m.S);
    EXPECT_DOUBLE_EQ(rects[i].alpha, 0.2);
  }
  EXPECT_EQ(rects[4].colour, kBlack);
  EXPECT_DOUBLE_EQ(rects[4].alpha, 1);
  EXPECT_EQ(rects[5].colour, kWhite);
  EXPECT_DOUBLE_EQ(rects[5].args[2], 100 + m.CW - 1);

  const auto shade = t.draw.named("round_rect_gradient");
  ASSERT_EQ(shade.size(), 1u);
  // Darker towards the rim, and light enough that the card stays white.
  EXPECT_LT(shade[0].args[5], shade[0].args[8]);
  EXPECT_LE(shade[0].args[5], 4);
  EXPECT_LE(shade[0].args[8], 32);
  // A ten: four index texts and ten pips, all drawn after the body.
  EXPECT_EQ(t.draw.named("text").size(), 14u);
  // It leaves ordinary blending with every channel writable.
  EXPECT_EQ(t.draw.blend(), Blend::normal);
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(t.draw.colour_write()[c]);
}

TEST_F(CardFace, NothingAfterTheBodyWritesAlpha) {
  // Marks every change of the write mask among the recorded calls.
  struct MaskSpy : RecordingDraw {
    void set_colour_write(bool r, bool g, bool b, bool a) override {
      RecordingDraw::set_colour_write(r, g, b, a);
      DrawCall c;
      c.name = "mask";
      c.args = {double(a)};
      calls.push_back(c);
    }
  };
  for (int back : {-1, 2}) {
    MaskSpy spy;
    Game g2(t.runtime, spy, t.audio, t.random, t.dialog, t.fireworks);
    create_window(g2);
    window_draw(g2);
    spy.calls.clear();
    draw_card(g2, 10, 10, kHearts, 12, back);
    bool alpha = true;
    int shapes = 0;
    for (const DrawCall& c : spy.calls) {
      if (c.name == "mask") {
        alpha = c.args[0] != 0;
        continue;
      }
      // The halo's four layers and the black body set the alpha; everything after keeps it.
      EXPECT_EQ(alpha, ++shapes <= 5) << c.name << " " << shapes;
    }
    EXPECT_GT(shapes, 7);
    EXPECT_EQ(spy.calls.back().name, "mask");  // all channels writable at the end
    EXPECT_TRUE(spy.colour_write()[3]);
  }
}

TEST_F(CardFace, PipLayouts) {
  const Metrics m = metrics(g);
  const auto pips = [&](int value) {
    std::vector<std::pair<double, double>> out;
    for (const DrawCall& c : texts_of(kClubs, value))
      if (c.args[6] == double(HAlign::center)) out.push_back({c.args[0] - 100, c.args[1] - 50});
    return out;
  };
  for (int v = 1; v <= 10; ++v) EXPECT_EQ(pips(v).size(), size_t(v)) << v;
  // The seven: three in each outer column, one in the middle below the centre.
  int middle = 0;
  for (auto [x, y] : pips(7))
    if (x == m.CW / 2.0) {
      ++middle;
      EXPECT_DOUBLE_EQ(y, 5 * m.CH / 8.0);
    }
  EXPECT_EQ(middle, 1);
  // The eight: the middle column at 3/8 and 5/8.
  std::vector<double> ys;
  for (auto [x, y] : pips(8))
    if (x == m.CW / 2.0) ys.push_back(y);
  ASSERT_EQ(ys.size(), 2u);
  EXPECT_DOUBLE_EQ(ys[0], 3 * m.CH / 8.0);
  EXPECT_DOUBLE_EQ(ys[1], 5 * m.CH / 8.0);
  // The ace's pip is the large glyph, the nine's and ten's smaller.
  const auto ace = texts_of(kSpades, 1).back();
  EXPECT_EQ(ace.args[5], double(FontId::ace));
  EXPECT_DOUBLE_EQ(ace.args[2], 0.75 * m.S);
  EXPECT_DOUBLE_EQ(texts_of(kSpades, 9).back().args[2], 0.6 * m.S);
}

TEST_F(CardFace, CornerIndices) {
  const Metrics m = metrics(g);
  const auto ten = texts_of(kDiamonds, 10);
  EXPECT_EQ(ten[0].text, "10");
  EXPECT_DOUBLE_EQ(ten[0].args[0], 100 + 3 * m.S);
  EXPECT_EQ(ten[0].colour, kRed);
  EXPECT_EQ(ten[1].args[4], 180);  // the same label upside down at the opposite corner
  EXPECT_DOUBLE_EQ(ten[1].args[0], 100 + m.CW - 1 - 3 * m.S);
  EXPECT_DOUBLE_EQ(ten[1].args[1], 50 + m.CH - 1 - 3 * m.S);
  // Its two digits are narrower than they are tall, so that they keep clear of the pips.
  EXPECT_LT(ten[0].args[2], ten[0].args[3]);
  EXPECT_EQ(ten[2].text, "\u2666");
  EXPECT_GT(ten[2].args[1], ten[0].args[1] + 15 * m.S);  // the glyph under the label

  const auto joker = texts_of(kBlueJoker, kJoker);
  ASSERT_EQ(joker.size(), 10u);  // J O K E R twice, no pips
  std::string word;
  for (int k = 0; k < 5; ++k) {
    word += joker[2 * k].text;
    EXPECT_DOUBLE_EQ(joker[2 * k].args[1], 50 + (3 + 15 * k) * m.S);
    EXPECT_EQ(joker[2 * k].colour, kBlue);
  }
  EXPECT_EQ(word, "JOKER");
  const auto sprites = t.draw.named("sprite");
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0].args[0], double(SpriteId::joker));
  EXPECT_EQ(sprites[0].args[1], 2);  // the blue joker's frame
}

TEST_F(CardFace, CourtPictures) {
  const Metrics m = metrics(g);
  for (int v : {11, 12, 13}) {
    t.draw.calls.clear();
    draw_card(g, 100, 50, kHearts, v, -1);
    const auto s = t.draw.named("sprite");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].args[0], double(v == 11   ? SpriteId::jack
                                   : v == 12 ? SpriteId::queen
                                             : SpriteId::king));
    EXPECT_EQ(s[0].args[1], kHearts);
    EXPECT_DOUBLE_EQ(s[0].args[2], 100 + m.CW / 2.0);
    EXPECT_DOUBLE_EQ(s[0].args[4], 0.5 * m.S);
  }
}

TEST_F(CardFace, BackCopiesItsImageInsideTheBorder) {
  const Metrics m = metrics(g);
  window_draw(g);  // builds the back images
  t.draw.calls.clear();
  draw_card(g, 100, 50, 0, 0, 3);
  const auto images = t.draw.named("image");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].args[0], g.window->sprite_deck[3]);
  EXPECT_DOUBLE_EQ(images[0].args[1], 100 + 5 * m.S);
  EXPECT_TRUE(t.draw.named("text").empty());
  // With the image gone the back is a plain white card, still shaded.
  g.draw.image_free(g.window->sprite_deck[3]);
  t.draw.calls.clear();
  draw_card(g, 100, 50, 0, 0, 3);
  EXPECT_TRUE(t.draw.named("image").empty());
  EXPECT_EQ(t.draw.named("round_rect_gradient").size(), 1u);
}

TEST(CardAtlas, CellsAndSize) {
  EXPECT_EQ(atlas_width(64), 740);
  EXPECT_EQ(atlas_height(96), 636);
  EXPECT_EQ(atlas_face_cell({kSpades, 1, 0}), 0);
  EXPECT_EQ(atlas_face_cell({kHearts, 13, 0}), 51);
  EXPECT_EQ(atlas_face_cell({kBlueJoker, 14, 0}), 54);
  EXPECT_EQ(atlas_face_cell({kNoFace, 0, 0}), 0);
  EXPECT_EQ(atlas_face_cell({kSpades, 14, 0}), 0);
  EXPECT_EQ(atlas_back_cell(0), 55);
  const AtlasCell king = atlas_cell_origin(51, 64, 96);
  EXPECT_EQ(king.x, 74);
  EXPECT_EQ(king.y, 5 * 106);
  const AtlasCell back4 = atlas_cell_origin(atlas_back_cell(4), 64, 96);
  EXPECT_EQ(back4.x, 9 * 74);
  EXPECT_EQ(back4.y, 5 * 106);
}

TEST_F(CardFace, AtlasDrawsEveryCellInOrderIntoItsTarget) {
  window_draw(g);
  const ImageId old_atlas = g.window->sprite_cards;
  t.draw.calls.clear();
  create_cards_surface(g);
  // The halo and body once, then the cells, both drawn twice as large; then the atlas.
  const auto targets = t.draw.named("target_create");
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_EQ(targets[0].args[1], 2 * 74);
  EXPECT_EQ(targets[0].args[2], 2 * 106);
  EXPECT_EQ(targets[1].args[1], 2 * 740);
  EXPECT_EQ(targets[1].args[2], 2 * 636);
  EXPECT_EQ(targets[2].args[1], 740);
  EXPECT_EQ(targets[2].args[2], 636);
  const ImageId blank = targets[0].args[0];
  // The large drawing and the atlas are drawn into as the images they became.
  const auto image_of = [&](double target) {
    for (const DrawCall& c : t.draw.named("target_to_image"))
      if (c.args[0] == target) return ImageId(c.args[1]);
    return kNoImage;
  };
  const ImageId large = image_of(targets[1].args[0]), atlas = image_of(targets[2].args[0]);
  EXPECT_EQ(atlas, g.window->sprite_cards);

  const auto rects = t.draw.named("round_rect");
  ASSERT_EQ(rects.size(), 6u);  // four halo layers, the black body, the white body
  for (const DrawCall& r : rects) {
    EXPECT_EQ(r.target, blank);
    EXPECT_EQ(r.transform[0], 2);
  }
  EXPECT_EQ(rects[4].args[0], 5);  // the body 5 pixels into its cell

  // Each cell gets the blank card at its origin, then its indices and pips, drawn large.
  std::vector<DrawCall> copies, atlas_images;
  for (const DrawCall& c : t.draw.named("image"))
    (c.target == large ? copies : atlas_images).push_back(c);
  ASSERT_EQ(copies.size(), 60u);
  for (int cell = 0; cell < 60; ++cell) {
    EXPECT_EQ(copies[cell].args[1], (cell % 10) * 74) << cell;
    EXPECT_EQ(copies[cell].args[2], (cell / 10) * 106) << cell;
    EXPECT_EQ(copies[cell].args[3], 0.5) << cell;
  }
  for (const DrawCall& c : t.draw.named("text")) EXPECT_EQ(c.target, large);
  // Each cell scaled down into the atlas; then the backs' images and the pictures at the
  // atlas's size.
  const auto scaled = t.draw.named("image_part");
  ASSERT_EQ(scaled.size(), 60u);
  for (int cell = 0; cell < 60; ++cell) {
    EXPECT_EQ(scaled[cell].target, atlas);
    EXPECT_EQ(scaled[cell].args[0], large);
    EXPECT_EQ(scaled[cell].args[1], 2 * (cell % 10) * 74) << cell;
    EXPECT_EQ(scaled[cell].args[3], 2 * 74) << cell;
    EXPECT_EQ(scaled[cell].args[5], (cell % 10) * 74) << cell;
    EXPECT_EQ(scaled[cell].args[6], (cell / 10) * 106) << cell;
    EXPECT_EQ(scaled[cell].args[7], 0.5) << cell;
  }
  ASSERT_EQ(atlas_images.size(), 5u);
  EXPECT_EQ(atlas_images[0].args[0], g.window->sprite_deck[0]);
  EXPECT_EQ(atlas_images[0].args[1], 5 * 74 + 5 + 4);
  EXPECT_EQ(atlas_images[0].args[3], 1);
  const auto pictures = t.draw.named("sprite");
  ASSERT_EQ(pictures.size(), 12u + 3);
  for (const DrawCall& c : pictures) {
    EXPECT_EQ(c.target, atlas);
    EXPECT_EQ(c.transform[0], 1);
  }
  for (const DrawCall& c : atlas_images) EXPECT_EQ(c.target, atlas);

  // The shading at the atlas's own size, on every body.
  const auto shading = t.draw.named("round_rect_gradient");
  ASSERT_EQ(shading.size(), 60u);
  for (int cell = 0; cell < 60; ++cell) {
    EXPECT_EQ(shading[cell].target, atlas);
    EXPECT_EQ(shading[cell].transform[0], 1);
    EXPECT_EQ(shading[cell].args[0], (cell % 10) * 74 + 5) << cell;
    EXPECT_EQ(shading[cell].args[3], (cell / 10) * 106 + 5 + 95) << cell;
  }
  // The old atlas and the drawing aids were released; the new atlas has the atlas's size.
  EXPECT_FALSE(g.draw.image_exists(old_atlas));
  EXPECT_EQ(t.draw.named("image_free").size(), 3u);
  EXPECT_EQ(g.draw.image_width(g.window->sprite_cards), 740);
  EXPECT_EQ(g.draw.image_height(g.window->sprite_cards), 636);
}

struct DrawCardPos : CardFace {
  Metrics m;
  void SetUp() override {
    CardFace::SetUp();
    window_draw(g);
    m = metrics(g);
    t.draw.calls.clear();
  }
  std::vector<testing::DrawnCard> cards() {
    return testing::drawn_cards(t.draw, g.window->sprite_cards, m);
  }
};

TEST_F(DrawCardPos, BodyCentreFollowsScaleAndRotation) {
  draw_card_pos(g, 300, 200, 0, {kHearts, 5, 0}, false, 1);
  draw_card_pos(g, 300, 200, 90, {kHearts, 5, 0}, false, 1.2);
  const auto c = cards();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].cell, 13 * 3 + 4);
  EXPECT_NEAR(c[0].cx, 304, 1e-9);
  EXPECT_NEAR(c[0].cy, 204, 1e-9);
  EXPECT_NEAR(c[1].cx, 304.8, 1e-9);
  EXPECT_NEAR(c[1].cy, 195.2, 1e-9);
  EXPECT_NEAR(c[1].rotation, 90, 1e-9);
  // The copy starts one pixel inside the cell and runs to its edges.
  const auto part = t.draw.named("image_part")[0];
  const AtlasCell o = atlas_cell_origin(43, m.CW, m.CH);
  EXPECT_EQ(part.args[1], o.x + 1);
  EXPECT_EQ(part.args[3], m.CW + 9);
  EXPECT_EQ(part.args[4], m.CH + 9);
  // The transform is back to identity afterwards: a later shape is untransformed.
  g.draw.rectangle(0, 0, 1, 1, false);
  EXPECT_EQ(t.draw.calls.back().transform[4], 0);
}

TEST_F(DrawCardPos, CardsSquareToTheScreenLandOnWholePixels) {
  // Unscaled and turned by right angles, a card is copied texel for pixel; otherwise it is
  // placed exactly.
  for (double r : {0.0, 90.0, 180.0, 270.0, -90.0, 45.0}) {
    t.draw.calls.clear();
    draw_card_pos(g, 742.4, 100.3, r, {kSpades, 2, 0}, true, 1);
    const DrawCall c = t.draw.named("image_part")[0];
    const auto c2 = cards()[0];
    EXPECT_NEAR(c2.x, 742.4, 0.5) << r;
    EXPECT_NEAR(c2.y, 100.3, 0.5) << r;
    const bool whole = c.transform[4] == std::round(c.transform[4]) &&
                       c.transform[5] == std::round(c.transform[5]);
    EXPECT_EQ(whole, r != 45) << r;
    if (r == 45) {
      EXPECT_NEAR(c2.x, 742.4, 1e-9);
    }
  }
}

TEST_F(DrawCardPos, BackCrossFade) {
  Window& w = *g.window;
  w.current_deck = 1;
  g.draw.set_alpha(0.7);
  draw_card_pos(g, 100, 100, 0, {kSpades, 3, 0}, true, 1);
  auto c = cards();
  ASSERT_EQ(c.size(), 1u);  // no switch: one copy
  EXPECT_EQ(c[0].cell, 56);
  EXPECT_EQ(c[0].alpha, 0.7);
  EXPECT_EQ(g.draw.alpha(), 1);

  t.draw.calls.clear();
  w.current_deck_switch = 3;
  w.current_deck_switch_perc = 40;
  draw_card_pos(g, 100, 100, 0, {kSpades, 3, 0}, true, 1);
  c = cards();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].cell, 56);
  EXPECT_EQ(c[0].alpha, 1);
  EXPECT_EQ(c[1].cell, 58);
  EXPECT_DOUBLE_EQ(c[1].alpha, 0.4);
  EXPECT_EQ(g.draw.alpha(), 1);

  // A faceless back shows the incoming design alone, at the caller's opacity.
  t.draw.calls.clear();
  g.draw.set_alpha(0.6);
  draw_card_pos(g, 100, 100, 0, create_card(kNoFace, 0, -1), true, 0.4);
  c = cards();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].cell, 58);
  EXPECT_EQ(c[0].alpha, 0.6);
  w.current_deck_switch.reset();
  t.draw.calls.clear();
  draw_card_pos(g, 100, 100, 0, create_card(kNoFace, 0, -1), true, 0.4);
  EXPECT_EQ(cards()[0].cell, 56);

  // A pending switch to the design in use draws once and leaves the opacity alone.
  t.draw.calls.clear();
  w.current_deck_switch = 1;
  g.draw.set_alpha(0.3);
  draw_card_pos(g, 100, 100, 0, {kSpades, 3, 0}, true, 1);
  EXPECT_EQ(cards().size(), 1u);
  EXPECT_EQ(g.draw.alpha(), 0.3);
}

}  // namespace
}  // namespace pesten
