// SPDX-License-Identifier: GPL-3.0-or-later
// The man page's options come from the option table: every option the usage names has a
// paragraph with words, and the words cannot break the roff around them.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run/options.h"

namespace pesten {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string roff_name(const std::string& name) {
  return "\\fB" + std::regex_replace(name, std::regex("-"), "\\-") + "\\fR";
}

TEST(ManPage, EveryOptionOfTheUsageHasAParagraphWithWords) {
  const std::vector<std::string> manual = lines(option_manual());
  const std::string usage_text = usage();
  const std::regex option("--[a-z0-9-]+");
  int options = 0;
  for (std::sregex_iterator it(usage_text.begin(), usage_text.end(), option), end; it != end;
       ++it, ++options) {
    const std::string head = roff_name(it->str());
    bool found = false;
    for (std::size_t n = 1; n + 1 < manual.size(); ++n) {
      if (manual[n - 1] != ".TP" || manual[n].find(head) == std::string::npos) continue;
      found = true;
      EXPECT_FALSE(manual[n + 1].empty() || manual[n + 1] == ".TP") << it->str();
    }
    EXPECT_TRUE(found) << it->str() << " has no paragraph";
  }
  EXPECT_GT(options, 10);
}

TEST(ManPage, TheWordsAreTextToRoff) {
  for (const std::string& line : lines(option_manual())) {
    if (line == ".TP") continue;
    // A line starting with '.' or '\'' is a request; a bare '-' is a hyphen, not the minus an
    // option is typed with.
    EXPECT_NE(line.front(), '.') << line;
    EXPECT_NE(line.front(), '\'') << line;
    for (std::size_t at = line.find('-'); at != std::string::npos; at = line.find('-', at + 1))
      EXPECT_TRUE(at > 0 && line[at - 1] == '\\') << line;
  }
}

}  // namespace
}  // namespace pesten
