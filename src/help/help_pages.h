// SPDX-License-Identifier: GPL-3.0-or-later
// The rules screen's eight pages: short lines, and the example card beside six of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "values/house_rules.h"

namespace pesten {

class Draw;
struct Metrics;

inline constexpr int kHelpPages = 8;
inline constexpr std::size_t kHelpLineMax = 37;  // characters: a line fits the narrowest window

struct HelpExample {
  Card card;
  double rotation = 0;  // degrees
};

struct HelpPage {
  std::vector<std::string> lines;  // empty lines are spacers
  std::optional<HelpExample> example;
};

// Page 1 to 8.
const HelpPage& help_page(int page);
// The pages shown under the rules: a page on the house rules in force comes before the
// scoring when any is.
int help_page_count(const HouseRules& rules);
HelpPage shown_help_page(const HouseRules& rules, int page);

// The text scale: as large as the line step allows, growing with the window, lowered in
// hundredths until a line of 22 capital Ms fits between the margins.
double help_text_scale(const Draw& d, const Metrics& m);

// Where a page's pieces lie in the window it has, in font_info as the draw has it set.
struct HelpLayout {
  double text_scale = 1;
  double x0 = 0;          // the lines' margin
  double first_y = 0;     // the first line's baseline
  double step = 0;        // from one line's baseline to the next
  std::size_t aside = 0;  // the first lines, moved aside for the example card
  double indent = 0;      // how far those move
  double card_x = 0, card_y = 0, card_scale = 1;  // the example card's centre and scale
  double footer_x = 0, footer_y = 0;              // its right end, on its baseline
  double footer_scale = 0;
};
HelpLayout help_layout(const Draw& d, const Metrics& m, const HelpPage& page,
                       const std::string& footer);
// The scale of a line that starts at x on a page drawn at scale t: t, or less for a line
// longer than kHelpLineMax letters that would come nearer the window's edge than half a margin.
double help_line_scale(const Draw& d, const Metrics& m, const std::string& line, double x,
                       double t);

}  // namespace pesten
