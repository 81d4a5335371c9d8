// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/catalogue_texts.h"

#include <fstream>
#include <sstream>

#include "support/build_paths.h"

namespace pesten::testing {
namespace {

// The text of a quoted string, escapes undone.
std::string unquote(const std::string& quoted) {
  std::string s;
  // The loop starts after the opening quote and stops before the closing one.
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    char c = quoted[i];
    // The bound keeps the closing quote from being taken as an escaped character. An escaped quote
    // or backslash stands for itself.
    if (c == '\\' && i + 2 < quoted.size()) {
      c = quoted[++i];
      if (c == 'n') c = '\n';
      if (c == 't') c = '\t';
    }
    s += c;
  }
  return s;
}

}  // namespace

bool CatalogueText::from(const std::string& prefix) const {
  for (const std::string& f : files)
    if (f.rfind(prefix, 0) == 0) return true;
  return false;
}

std::vector<CatalogueText> catalogue_texts(const std::string& code) {
  std::ifstream in(source_dir() + "/po/" + code + ".po");
  std::vector<CatalogueText> out;
  CatalogueText entry;
  std::string* open = nullptr;  // the string that a following "..." line continues
  const auto finish = [&] {
    // The header's msgid is empty, so this drops it, as it does the empty entry that a second
    // blank line would leave.
    if (!entry.english.empty() && !entry.english[0].empty()) out.push_back(entry);
    entry = {};
    open = nullptr;
  };
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) {
      finish();
    } else if (line.rfind("#:", 0) == 0) {
      std::istringstream files(line.substr(2));
      // A reference such as "src/a.cpp:12" is kept as "src/a.cpp".
      for (std::string f; files >> f;) entry.files.push_back(f.substr(0, f.find(':')));
    } else if (line[0] == '"' && open) {
      *open += unquote(line);
    } else if (line.rfind("msgctxt ", 0) == 0) {
      entry.context = unquote(line.substr(8));
      open = &entry.context;
    } else if (line.rfind("msgid", 0) == 0) {
      // msgid_plural comes here too, so the text is found by its first quote and not by a fixed
      // offset.
      entry.english.push_back(unquote(line.substr(line.find('"'))));
      // Adding to the vector may move its strings, so the pointer is taken anew after each push.
      open = &entry.english.back();
    } else if (line.rfind("msgstr", 0) == 0) {
      entry.translated.push_back(unquote(line.substr(line.find('"'))));
      open = &entry.translated.back();
    }
  }
  // The last entry may have no blank line after it.
  finish();
  return out;
}

}  // namespace pesten::testing
