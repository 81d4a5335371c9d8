// SPDX-License-Identifier: GPL-3.0-or-later
// The language setting: saved by name, read back, and a change in the middle of a deal that
// redraws every text in the new language at the next frame, the deal as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/translate.h"
#include "menu/menu_toggles.h"
#include "support/build_paths.h"
#include "support/dutch.h"
#include "support/table_setup.h"
#include "table/hit_areas.h"
#include "table/table_pile.h"
#include "window/settings.h"
#include "window/window.h"

namespace pesten {
namespace {

using testing::card;
using testing::cards_at;

// The texts drawn on the screen, or (`screen` false) into images: the atlas's faces, which a
// change of language draws again with its letters.
std::vector<std::string> drawn_texts(const testing::TestGame& tg, bool screen = true) {
  std::vector<std::string> out;
  for (const DrawCall& c : tg.draw.calls)
    if (!c.text.empty() && (c.target == kNoImage) == screen) out.push_back(c.text);
  return out;
}

struct LanguageSetting : testing::TableTest {
  void SetUp() override {
    TableTest::SetUp();
    testing::find_build_catalogues();
  }
  void TearDown() override {
    use_language("en");
    set_catalogue_dirs({});
  }
  // Presses the language's button once, as the Options page does.
  void press_language() { menu_toggle_next(g(), menu_toggle_of(Setting::language)); }
};

TEST_F(LanguageSetting, AChangeMidDealRedrawsEveryTextAndKeepsTheDeal) {
  const std::optional<Catalogue> dutch =
      Catalogue::load(testing::build_dir() + "/locale/nl/LC_MESSAGES/pesten.mo");
  ASSERT_TRUE(dutch);
  g().window->hints = 1;
  Gameplay& t = place({cards_at(kDeck, {"4H", "5H"}), cards_at(kStack, {"8H"}),
                       cards_at(hand_of(1), {"KD", "9S", "3C"}), cards_at(hand_of(2), {"KH", "QH"}),
                       cards_at(hand_of(3), {"KC"})},
                      3, 1);
  t.player_name[0] = kDefaultName;
  ASSERT_TRUE(settle());
  // A refusal explained: its message stays up while the language changes.
  const std::vector<int> hand = get_cards(t, hand_of(1));
  const Rect r = seat1_card_area(g(), 0);
  ASSERT_EQ(testing::name_of(t.cards[hand[0]]), "KD");
  tg.press((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
  tg.frame();
  tg.release((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
  tg.frame();
  ASSERT_EQ(t.message_text, "Lay a heart, an eight or a joker...");
  const std::vector<std::string> english = drawn_texts(tg);
  const std::vector<Card> cards = t.cards;
  const int current = t.current_player, direction = t.game_direction;

  press_language();  // auto (English here) to English
  press_language();  // to Dutch
  EXPECT_NE(tg.read_ini().find("language=\"nl\""), std::string::npos);
  tg.frame();
  const std::vector<std::string> shown = drawn_texts(tg);
  EXPECT_EQ(shown.size(), english.size());
  for (const std::string& text : shown) {
    // No text that the catalogue says otherwise is left in English.
    const char* nl = dutch->find(nullptr, text);
    EXPECT_TRUE(!nl || text == nl) << "still English: " << text;
  }
  const auto has = [&](const std::string& text) {
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  };
  EXPECT_TRUE(has("Leg een harten, een acht of een joker...")) << "the message";
  EXPECT_TRUE(has("Jij")) << "seat 1's default name";
  EXPECT_FALSE(has("You"));
  const std::vector<std::string> faces = drawn_texts(tg, false);
  EXPECT_NE(std::find(faces.begin(), faces.end(), "V"), faces.end()) << "a Dutch queen";
  EXPECT_EQ(std::find(faces.begin(), faces.end(), "Q"), faces.end());
  // The deal as it was: the cards where they were, the same turn.
  EXPECT_EQ(t.cards.size(), cards.size());
  for (std::size_t i = 0; i < cards.size() && i < t.cards.size(); ++i) {
    EXPECT_EQ(t.cards[i].card_value, cards[i].card_value);
    EXPECT_EQ(t.cards[i].card_colour, cards[i].card_colour);
    EXPECT_EQ(t.cards[i].card_position, cards[i].card_position);
  }
  EXPECT_EQ(t.current_player, current);
  EXPECT_EQ(t.game_direction, direction);
  EXPECT_EQ(t.message_text, "Lay a heart, an eight or a joker...") << "as it was said";

  // Back to the environment's language, English in the tests: the same texts as before.
  press_language();
  EXPECT_NE(tg.read_ini().find("language=\"auto\""), std::string::npos);
  tg.frame();
  EXPECT_EQ(drawn_texts(tg), english);
}

TEST_F(LanguageSetting, ReadBackByNameAndADamagedValueIsAuto) {
  const struct {
    const char* saved;
    int value;
    const char* language;
  } kCases[] = {{"language=nl", 2, "nl"}, {"language=en", 1, "en"}, {"language=auto", 0, "en"},
                {"language=fr", 0, "en"}, {"language=2", 0, "en"},  {"", 0, "en"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.saved);
    tg.write_ini(std::string("[settings]\n") + c.saved + "\n");
    load_settings(g());
    EXPECT_EQ(g().window->language, c.value);
    EXPECT_EQ(language_in_use(), c.language);
  }
}

}  // namespace
}  // namespace pesten
