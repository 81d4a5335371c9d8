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
#include "menu/menu_about.h"
#include "menu/menu_layout.h"
#include "menu/menu_pages.h"
#include "menu/menu_timing.h"
#include "menu/menu_toggles.h"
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

// Whether two boxes share more than an edge.
bool meet(const Rect& a, const Rect& b) {
  return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > kSlack &&
         std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > kSlack;
}

// The page's target squares and corner boxes, which no other text may meet.
std::vector<Rect> target_boxes(const Game& g) {
  const Metrics m = metrics(g);
  const double half = menu_timing::kHalfSquare * m.S;
  std::vector<Rect> out;
  for (int code : {1, 2, 3, kBack, kNext})
    if (menu_offers(g, code)) {
      const MenuPoint c = menu_target_centre(m, code);
      out.push_back({c.x - half, c.y - half, c.x + half, c.y + half});
    }
  if (menu_offers(g, kSound)) out.push_back(menu_sound_box(g));
  if (menu_offers(g, kQuit)) out.push_back(menu_quit_box(g));
  if (g.layers.ads.banner) out.push_back(g.layers.ads.banner->box());
  return out;
}

// A text's box about its anchor: the translation of its transform plus its own place, as the
// menu's texts are centred.
Rect centred_box(const RecordingDraw& d, const DrawCall& c) {
  const Extent x = extent(d, c);
  const double cx = c.transform[4] + c.args[0], cy = c.transform[5] + c.args[1];
  return {cx - x.w / 2, cy - x.h / 2, cx + x.w / 2, cy + x.h / 2};
}

// In `language`, which a new window would set from the environment. A button's words stay on
// its face; the page's line about its toggle, the in-game menu's title and its way back stay
// inside the window and clear of every target; the corner switch's words inside the switch.
void menu_pages_fit(const Size size, const char* language,
                    PlatformKind kind = PlatformKind::desktop) {
  MenuGame t(size.w, size.h, kind);
  use_language(language);
  t.draw.char_widths = info_font_width;
  const Metrics m = metrics(t.game);
  const double face = 2 * menu_timing::kHalfSquare * m.S;
  const Rect window{0, 0, double(size.w), double(size.h)};
  for (int v = 0; v < kMostMenuValues; ++v) {
    set_every_toggle(t.window(), v);
    for (int page = 0; page < page_count(); ++page) {
      t.settled_menu(page, page == kInGamePage);
      t.draw.calls.clear();
      menu_draw(t.game);
      const Rect sound = menu_sound_box(t.game);
      const int toggle = menu_about_toggle(t.game);
      const std::string about = toggle >= 0 ? menu_toggle_about(toggle) : "";
      const std::vector<Rect> targets = target_boxes(t.game);
      // The line's dark box, as every box but the corners' own.
      for (const DrawCall& c : t.draw.named("round_rect")) {
        if (about.empty()) break;  // a card back's own corners
        const Rect box{c.args[0], c.args[1], c.args[2], c.args[3]};
        const auto same = [&](const Rect& r) {
          return r.x1 == box.x1 && r.y1 == box.y1 && r.x2 == box.x2 && r.y2 == box.y2;
        };
        if (std::any_of(targets.begin(), targets.end(), same)) continue;
        const std::string where = std::to_string(size.w) + "x" + std::to_string(size.h) + " page " +
                                  std::to_string(page) + ": the box of \"" + about + "\"";
        EXPECT_TRUE(box.x1 >= 0 && box.y1 >= 0 && box.x2 <= window.x2 && box.y2 <= window.y2)
            << where;
        for (const Rect& r : targets) EXPECT_FALSE(meet(box, r)) << where;
      }
      for (const DrawCall& c : t.draw.named("text")) {
        const Extent x = extent(t.draw, c);
        std::string unwrapped = c.text;
        std::replace(unwrapped.begin(), unwrapped.end(), '#', ' ');
        const bool free_standing = (!about.empty() && unwrapped == about) ||
                                   c.text == tr(menu_timing::kInGameTitle) ||
                                   c.text == tr(menu_timing::kBackToTable);
        const bool on_button = !free_standing && (c.transform[4] != 0 || c.transform[5] != 0);
        const std::string where = std::to_string(size.w) + "x" + std::to_string(size.h) + " page " +
                                  std::to_string(page) + ": " + c.text;
        if (free_standing) {
          const Rect box = centred_box(t.draw, c);
          const double lines = double(std::count(c.text.begin(), c.text.end(), '#') + 1);
          EXPECT_GE(x.h / lines + kSlack, kLegibleLine) << where;
          EXPECT_TRUE(box.x1 >= -kSlack && box.y1 >= -kSlack && box.x2 <= window.x2 + kSlack &&
                      box.y2 <= window.y2 + kSlack)
              << where;
          for (const Rect& r : targets) {
            // The way back is named under its own arrow, inside the arrow's square.
            if (c.text == tr(menu_timing::kBackToTable) && r.contains(box.x1 + x.w / 2, box.y1))
              continue;
            EXPECT_FALSE(meet(box, r)) << where;
          }
        } else if (on_button && (page == stats_page() || page == stats_reset_page())) {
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
  // And the longest and the flattest window the menu is laid out for.
  for (const char* language : {"en", "nl"})
    for (const Size size : {Size{3000, 400}, Size{400, 3000}}) menu_pages_fit(size, language);
  // And above the phone's ads banner at the bottom.
  for (const char* language : {"en", "nl"})
    for (const Size size : {Size{320, 480}, Size{480, 320}})
      menu_pages_fit(size, language, PlatformKind::android);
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
