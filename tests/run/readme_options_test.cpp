// SPDX-License-Identifier: GPL-3.0-or-later
// The README's "Command line" table against --help: every option it names is one the program
// takes, spelled with the same value, and a default it states is the one --help states.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run/options.h"
#include "support/build_paths.h"

namespace pesten {
namespace {

struct ReadmeRow {
  std::vector<std::string> options;  // "--size WxH", as the first cell spells them
  std::string text;                  // the second cell
};

std::string readme_section(const std::string& heading) {
  std::ifstream in(testing::source_dir() + "/README.md");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const std::size_t start = text.find("\n## " + heading + "\n");
  if (start == std::string::npos) return "";
  const std::size_t end = text.find("\n## ", start + 1);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The table's cells split at '|' outside code spans; "\|" is a '|' inside one.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  bool code = false;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
      cell += '|';
      ++i;
    } else if (c == '|' && !code) {
      out.push_back(cell);
      cell.clear();
    } else {
      if (c == '`') code = !code;
      cell += c;
    }
  }
  return out;
}

std::vector<ReadmeRow> readme_options() {
  std::vector<ReadmeRow> rows;
  std::istringstream section(readme_section("Command line"));
  for (std::string line; std::getline(section, line);) {
    if (line.rfind("| `", 0) != 0) continue;
    const std::vector<std::string> c = cells(line);
    if (c.size() < 2) continue;
    ReadmeRow row{{}, c[1]};
    for (std::size_t open = c[0].find('`'); open != std::string::npos;) {
      const std::size_t close = c[0].find('`', open + 1);
      const std::string span = c[0].substr(open + 1, close - open - 1);
      if (span.rfind("--", 0) == 0) row.options.push_back(span);
      open = c[0].find('`', close + 1);
    }
    rows.push_back(row);
  }
  return rows;
}

// Each option's spellings in --help: "[--match quick|custom|elimination]" in the usage,
// "--match KIND" in the list below it; a flag's spelling is its name alone.
std::map<std::string, std::set<std::string>> help_spellings() {
  std::map<std::string, std::set<std::string>> out;
  const std::string u = usage();
  for (std::size_t at = u.find("[--"); at != std::string::npos; at = u.find("[--", at + 1)) {
    const std::size_t end = u.find_first_of("[]", at + 1);
    const std::string spelled = u.substr(at + 1, end - at - 1);
    const std::string trimmed = spelled.substr(0, spelled.find_last_not_of(" \n") + 1);
    out[trimmed.substr(0, trimmed.find(' '))].insert(trimmed);
  }
  std::istringstream list(option_help());
  for (std::string line; std::getline(list, line);) {
    if (line.rfind("  --", 0) != 0) continue;
    const std::string head = line.substr(2, line.find("  ", 2) - 2);
    out[head.substr(0, head.find(' '))].insert(head);
  }
  return out;
}

// The help of one option: its line in the list and the lines under it.
std::string help_of(const std::string& name) {
  const std::string list = option_help();
  const std::size_t at = list.find("\n  " + name + " ");
  if (at == std::string::npos) return "";
  const std::size_t next = list.find("\n  --", at + 1);
  return list.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

TEST(ReadmeOptions, TheTableNamesOptionsAsHelpSpellsThem) {
  const std::vector<ReadmeRow> rows = readme_options();
  ASSERT_GE(rows.size(), 8u) << "no Command line table in the README";
  const auto spellings = help_spellings();
  for (const ReadmeRow& row : rows) {
    ASSERT_FALSE(row.options.empty()) << row.text;
    for (const std::string& spelled : row.options) {
      const std::string name = spelled.substr(0, spelled.find(' '));
      const auto found = spellings.find(name);
      ASSERT_NE(found, spellings.end()) << "the README names " << name << ", --help does not";
      EXPECT_TRUE(found->second.count(spelled))
          << "the README spells `" << spelled << "`, --help " << *found->second.begin();
    }
  }
}

TEST(ReadmeOptions, ADefaultTheTableStatesIsTheOneHelpStates) {
  for (const ReadmeRow& row : readme_options()) {
    const std::size_t at = row.text.find("(default ");
    if (at == std::string::npos) continue;
    const std::string stated = row.text.substr(at, row.text.find(')', at) - at + 1);
    bool agrees = false;
    for (const std::string& spelled : row.options)
      agrees =
          agrees || help_of(spelled.substr(0, spelled.find(' '))).find(stated) != std::string::npos;
    EXPECT_TRUE(agrees) << "README: " << row.options.front() << " " << stated;
  }
}

}  // namespace
}  // namespace pesten
