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

// The text scale: full (half in portrait), lowered in hundredths until a line of 22 capital
// Ms fits between the margins.
double help_text_scale(const Draw& d, const Metrics& m);
// The scale of a line that starts at x on a page drawn at scale t: t, or less for a line
// longer than kHelpLineMax letters that would come nearer the window's edge than half a margin.
double help_line_scale(const Draw& d, const Metrics& m, const std::string& line, double x,
                       double t);

}  // namespace pesten
