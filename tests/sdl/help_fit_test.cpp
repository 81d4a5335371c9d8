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
  const int sizes[][2] = {{960, 540},   {800, 480},   {640, 480}, {600, 600},   {520, 480},
                          {1024, 768},  {1920, 1080}, {200, 150}, {320, 480},   {480, 800},
                          {1080, 1920}, {150, 200},   {480, 480}, {1000, 1000}, {1000, 999}};
  for (const auto& size : sizes) {
    open(size[0], size[1]);
    Draw& d = draw();
    d.set_font(FontId::info);
    const Metrics m = metrics_for(size[0], size[1]);
    const double x0 = m.portrait ? m.W / 8.0 : m.W / 4.0;
    const double t = help_text_scale(d, m);
    const std::string footer = "(click or tap to continue)";
    const double fs = 0.4 * m.S;
    const Rect foot{0.9 * m.W - d.string_width(footer) * fs,
                    0.85 * m.H - d.string_height(footer) * fs, 0.9 * m.W, 0.85 * m.H};
    for (int p = 1; p <= kHelpPages; ++p) {
      const HelpPage& page = help_page(p);
      const std::size_t aside = page.example ? (m.portrait ? 5 : 4) : 0;
      for (std::size_t i = 0; i < page.lines.size(); ++i) {
        const std::string& s = page.lines[i];
        if (s.empty()) continue;
        const double x = x0 + (i < aside ? 0.8 * m.CW : 0);
        const double y = 0.25 * m.H + 36 * m.S * i;
        const Rect line{x, y - d.string_height(s) * t, x + d.string_width(s) * t, y};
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
