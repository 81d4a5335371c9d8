// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the catalogue, in English and in Dutch, fits where it is drawn at every window
// size the game is played at, in landscape and portrait: a banner stays inside the window and
// its words inside the banner, a button's words inside its face, a rules page's lines, the
// score board's headline and the name dialog's words inside the window and their boxes.
// Measured through the recording drawing layer with each character about as wide as the
// game's font draws it, rounded up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/metrics.h"
#include "core/translate.h"
#include "help/help.h"
#include "help/help_pages.h"
#include "match/score_board.h"
#include "menu/menu_pages.h"
#include "menu/menu_timing.h"
#include "platform/text_dialog.h"
#include "support/catalogue_texts.h"
#include "support/dutch.h"
#include "support/menu_game.h"
#include "table/table_overlays.h"
#include "values/house_rules.h"
#include "window/settings.h"

namespace pesten::testing {
namespace {

struct Size {
  int w, h;
};
// Each size in landscape and turned to portrait.
std::vector<Size> sizes() {
  std::vector<Size> out;
  for (const Size s : {Size{480, 320}, Size{640, 360}, Size{800, 480}, Size{960, 540},
                       Size{1920, 1080}, Size{2560, 1440}})
    out.insert(out.end(), {s, Size{s.h, s.w}});
  return out;
}

constexpr double kSlack = 1e-6;

// The info font's advance widths at scale 1 (DejaVu Sans Bold at 32 pixels), near enough: a
// letter of the table rounded up, an accented one as wide as the widest letters, anything
// else as wide as a capital M.
double info_font_width(char32_t c) {
  struct Run {
    const char* letters;
    double em;
  };
  static constexpr Run kRuns[] = {
      {"iljIJ!.,:;'|", 0.40}, {" ", 0.36},         {"ftr()-", 0.51},   {"sczx\"?/", 0.65},
      {"aeko", 0.70},         {"vy*", 0.67},       {"bdghnpqu", 0.72}, {"0123456789", 0.70},
      {"LTEFZ", 0.70},        {"PSYBAKVXR", 0.79}, {"CDGHNOQU", 0.86}, {"mw", 1.05},
      {"MW", 1.10},
  };
  for (const Run& r : kRuns)
    for (const char* p = r.letters; *p; ++p)
      if (static_cast<char32_t>(*p) == c) return r.em * 32;
  return (c >= 0xC0 && c <= 0x17F ? 0.86 : 1.10) * 32;
}

// A text's drawn size: its measure times its scales and the transform's.
struct Extent {
  double w, h;
};
Extent extent(const RecordingDraw& d, const DrawCall& c) {
  const double sx = std::hypot(c.transform[0], c.transform[1]);
  const double sy = std::hypot(c.transform[2], c.transform[3]);
  const double w = c.one_line ? d.line_width(c.text) : d.string_width(c.text);
  return {w * std::abs(c.args[2]) * sx, d.string_height(c.text) * std::abs(c.args[3]) * sy};
}

// The texts of both languages, each plural form apart, with a placeholder filled by a name of
// the longest kind.
std::vector<std::string> both_languages(const CatalogueText& e) {
  std::vector<std::string> out = e.english;
  out.insert(out.end(), e.translated.begin(), e.translated.end());
  for (std::string& s : out)
    for (std::size_t at;
         (at = s.find('{')) != std::string::npos && at + 2 < s.size() && s[at + 2] == '}';)
      s.replace(at, 3, "WWWWWWWWWWWWWW");
  return out;
}

struct TextsFit : ::testing::Test {
  const std::vector<CatalogueText> texts = catalogue_texts("nl");
  void SetUp() override { ASSERT_FALSE(texts.empty()) << "po/nl.po"; }
};

TEST_F(TextsFit, EveryTextAsABannerStaysInsideTheWindow) {
  for (const Size size : sizes()) {
    MenuGame t(size.w, size.h);
    t.draw.char_widths = info_font_width;
    for (const CatalogueText& e : texts) {
      for (const std::string& s : both_languages(e)) {
        t.draw.calls.clear();
        draw_banner(t.game, s, 1);
        const std::vector<DrawCall> boxes = t.draw.named("round_rect");
        ASSERT_EQ(boxes.size(), 1u);
        const DrawCall& box = boxes[0];
        EXPECT_GE(box.args[0], -kSlack) << size.w << "x" << size.h << ": " << s;
        EXPECT_LE(box.args[2], size.w + kSlack) << size.w << "x" << size.h << ": " << s;
        for (const DrawCall& c : t.draw.named("text")) {
          const Extent x = extent(t.draw, c);
          EXPECT_LE(x.w, box.args[2] - box.args[0] + kSlack)
              << size.w << "x" << size.h << ": " << s;
        }
      }
    }
  }
}

// The score board's headline and the name dialog's prompt stay inside the window and the
// dialog's panel, whatever text they are given.
TEST_F(TextsFit, EveryTextAsAHeadlineOrAPromptStaysInsideTheWindow) {
  for (const Size size : sizes()) {
    MenuGame t(size.w, size.h);
    t.draw.char_widths = info_font_width;
    ScoreBoard& b = create_score_board(t.game);
    const TextDialog::Layout l = TextDialog::layout(size.w, size.h);
    std::size_t headlines = 0, prompts = 0;  // texts found drawn: each kind is checked
    for (const CatalogueText& e : texts) {
      for (const std::string& s : both_languages(e)) {
        const std::string where = std::to_string(size.w) + "x" + std::to_string(size.h) + ": " + s;
        b.alt_text = s;
        t.draw.calls.clear();
        score_board_draw(t.game);
        for (const DrawCall& c : t.draw.named("text"))
          if (c.text == s) {
            EXPECT_LE(extent(t.draw, c).w, size.w + kSlack) << where;
            ++headlines;
          }

        t.dialog.open(s, "");
        t.draw.calls.clear();
        t.dialog.draw(t.draw, size.w, size.h);
        t.dialog.answer(false, "");
        for (const DrawCall& c : t.draw.named("text"))
          if (c.text == s) {
            EXPECT_LE(extent(t.draw, c).w, l.panel.x2 - l.panel.x1 + kSlack) << where;
            ++prompts;
          }
      }
    }
    EXPECT_GE(headlines, texts.size());
    EXPECT_GE(prompts, texts.size());
  }
}

// Every rule and setting at value v, or its last where it has fewer.
void set_every_toggle(Window& w, int v) {
  for (const RuleKey& k : rule_keys()) w.house_rules.*k.field = std::min(v, k.most);
  for (const MenuSetting& s : menu_settings()) w.*s.field = std::clamp(v, s.lo, s.hi);
}

// In `language`, which a new window would set from the environment.
void menu_pages_fit(const Size size, const char* language) {
  MenuGame t(size.w, size.h);
  use_language(language);
  t.draw.char_widths = info_font_width;
  const Metrics m = metrics(t.game);
  const double face = 2 * menu_timing::kHalfSquare * m.S;
  for (int v = 0; v < kMostMenuValues; ++v) {
    set_every_toggle(t.window(), v);
    for (int page = 0; page < page_count(); ++page) {
      t.settled_menu(page, page == kInGamePage);
      t.draw.calls.clear();
      menu_draw(t.game);
      const Rect sound = menu_sound_box(t.game);
      for (const DrawCall& c : t.draw.named("text")) {
        const Extent x = extent(t.draw, c);
        const bool on_button = c.transform[4] != 0 || c.transform[5] != 0;
        const std::string where = std::to_string(size.w) + "x" + std::to_string(size.h) + " page " +
                                  std::to_string(page) + ": " + c.text;
        if (on_button && (page == stats_page() || page == stats_reset_page())) {
          // The figures may pass the face to stay legible, never onto the buttons beside.
          const double pitch = (menu_timing::kButtonGap - 8) * m.S;
          EXPECT_LE(m.portrait ? x.h : x.w, pitch + kSlack) << where;
          EXPECT_LE(m.portrait ? x.w : x.h, 0.9 * (m.portrait ? size.w : size.h) + kSlack) << where;
        } else if (on_button) {
          EXPECT_LE(x.w, face + kSlack) << where;
          EXPECT_LE(x.h, face + kSlack) << where;
        } else {
          EXPECT_LE(x.w, sound.x2 - sound.x1 + kSlack) << where;
          EXPECT_LE(sound.x2, size.w / 2.0) << where;
        }
      }
    }
  }
}

TEST_F(TextsFit, EveryMenuPageKeepsItsWordsOnTheButtons) {
  InDutch dutch;
  for (const char* language : {"en", "nl"})
    for (const Size size : sizes()) menu_pages_fit(size, language);
}

void help_pages_fit(const Size size, const char* language) {
  MenuGame t(size.w, size.h);
  use_language(language);
  t.draw.char_widths = info_font_width;
  for (int v = 0; v < kMostRuleValues; ++v) {
    set_every_toggle(t.window(), v);
    Help& h = create_help(t.game);
    h.time = 100;
    for (int page = 1; page <= help_page_count(h.rules); ++page) {
      h.page = page;
      t.draw.calls.clear();
      help_draw(t.game);
      for (const DrawCall& c : t.draw.named("text")) {
        if (c.colour != kWhite) continue;  // the shadows follow
        const Extent x = extent(t.draw, c);
        const double left = c.args[0] - (c.halign == HAlign::right    ? x.w
                                         : c.halign == HAlign::center ? x.w / 2
                                                                      : 0);
        const std::string where = std::to_string(size.w) + "x" + std::to_string(size.h) + " page " +
                                  std::to_string(page) + ": " + c.text;
        EXPECT_GE(left, -kSlack) << where;
        EXPECT_LE(left + x.w, size.w + kSlack) << where;
      }
    }
  }
}

TEST_F(TextsFit, EveryRulesPageKeepsItsLinesInsideTheWindow) {
  InDutch dutch;
  for (const char* language : {"en", "nl"})
    for (const Size size : sizes()) help_pages_fit(size, language);
}

}  // namespace
}  // namespace pesten::testing
