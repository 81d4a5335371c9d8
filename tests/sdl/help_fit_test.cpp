// SPDX-License-Identifier: GPL-3.0-or-later
// The rules pages measured with the game's own font: every line stays clear of the footer and
// inside the window, whatever the window's shape.
#include <gtest/gtest.h>

#include "core/metrics.h"
#include "core/translate.h"
#include "core/types.h"
#include "help/help_pages.h"
#include "sdl/sdl_game.h"
#include "support/dutch.h"

namespace pesten::testing {
namespace {

// Whether two rectangles overlap by more than a shared edge.
bool meets(const Rect& a, const Rect& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

using HelpFit = SdlGameTest;

TEST_F(HelpFit, LinesKeepClearOfTheFooterAndInsideTheWindow) {
  const int sizes[][2] = {{960, 540},   {800, 480},   {640, 480},  {600, 600},   {520, 480},
                          {1024, 768},  {1920, 1080}, {200, 150},  {320, 480},   {480, 800},
                          {1080, 1920}, {150, 200},   {480, 480},  {1000, 1000}, {1000, 999},
                          {400, 3000},  {3000, 400},  {2560, 1440}};
  for (const auto& size : sizes) {
    open(size[0], size[1]);
    Draw& d = draw();
    d.set_font(FontId::info);
    const Metrics m = metrics_for(size[0], size[1]);
    const std::string footer = "(click or tap to continue)";
    for (int p = 1; p <= kHelpPages; ++p) {
      const HelpPage& page = help_page(p);
      const HelpLayout l = help_layout(d, m, page, footer);
      const double t = l.text_scale, fs = l.footer_scale;
      const Rect foot{l.footer_x - d.string_width(footer) * fs,
                      l.footer_y - d.string_height(footer) * fs, l.footer_x, l.footer_y};
      EXPECT_LE(foot.y2, m.H) << m.W << "x" << m.H;
      // Legible from a phone's size up; a smaller window keeps it off the lines first.
      if (m.side >= 320) {
        EXPECT_GE(foot.y2 - foot.y1, 11 - 1e-9) << m.W << "x" << m.H << ": the footer";
      }
      // The example card keeps to the lines moved aside for it.
      const double card_h = m.CH * l.card_scale, card_w = m.CW * l.card_scale;
      const Rect card{l.card_x - card_w / 2, l.card_y - card_h / 2, l.card_x + card_w / 2,
                      l.card_y + card_h / 2};
      for (std::size_t i = 0; i < page.lines.size(); ++i) {
        const std::string& s = page.lines[i];
        if (s.empty()) continue;
        const double x = l.x0 + (i < l.aside ? l.indent : 0);
        const double y = l.first_y + l.step * double(i);
        const Rect line{x, y - d.string_height(s) * t, x + d.string_width(s) * t, y};
        if (page.example) {
          EXPECT_FALSE(meets(line, card)) << m.W << "x" << m.H << " page " << p << ": " << s;
        }
        EXPECT_FALSE(meets(line, foot)) << m.W << "x" << m.H << " page " << p << ": " << s;
        EXPECT_LE(line.x2, m.W) << m.W << "x" << m.H << " page " << p << ": " << s;
      }
    }
  }
}

// The same in Dutch, whose lines run longer: a line shrinks where it would overrun the
// window, measured in the game's own font.
TEST_F(HelpFit, DutchLinesStayInsideTheWindow) {
  InDutch dutch;
  const int sizes[][2] = {{320, 480},   {480, 320},   {360, 640},   {640, 360},
                          {800, 480},   {480, 800},   {960, 540},   {540, 960},
                          {1920, 1080}, {1080, 1920}, {2560, 1440}, {1440, 2560}};
  for (const auto& size : sizes) {
    open(size[0], size[1]);
    use_language("nl");
    Draw& d = draw();
    d.set_font(FontId::info);
    const Metrics m = metrics_for(size[0], size[1]);
    const double x0 = m.portrait ? m.W / 8.0 : m.W / 4.0;
    const double t = help_text_scale(d, m);
    for (int p = 1; p <= kHelpPages; ++p) {
      const HelpPage& page = help_page(p);
      const std::size_t aside = page.example ? (m.portrait ? 5 : 4) : 0;
      for (std::size_t i = 0; i < page.lines.size(); ++i) {
        if (page.lines[i].empty()) continue;
        const std::string s = tr(page.lines[i]);
        const double x = x0 + (i < aside ? 0.8 * m.CW : 0);
        const double w = d.string_width(s) * help_line_scale(d, m, s, x, t);
        EXPECT_LE(x + w, m.W) << m.W << "x" << m.H << " page " << p << ": " << s;
      }
    }
  }
}

// Where the text returns from beside the card to the margin (after line 4 in landscape, 5 in
// portrait) a sentence has ended, so no sentence is broken by the change of indent.
TEST(HelpPages, SentencesEndWhereTheTextReturnsToTheMargin) {
  for (int p = 1; p <= kHelpPages; ++p) {
    const HelpPage& page = help_page(p);
    if (!page.example) continue;
    for (std::size_t aside : {4u, 5u}) {
      if (aside >= page.lines.size()) continue;
      const std::string& before = page.lines[aside - 1];
      const std::string& after = page.lines[aside];
      if (before.empty() || after.empty()) continue;
      EXPECT_NE(std::string(".!:").find(before.back()), std::string::npos)
          << "page " << p << ": " << before;
      EXPECT_TRUE(after[0] >= 'A' && after[0] <= 'Z') << "page " << p << ": " << after;
    }
  }
}

}  // namespace
}  // namespace pesten::testing
