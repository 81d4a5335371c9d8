// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of a language's catalogue (po/<code>.po in the source tree), read as gettext's
// tools write them: for tests that take every text the player may read, in both languages.
#pragma once

#include <string>
#include <vector>

namespace pesten::testing {

struct CatalogueText {
  std::string context;                         // msgctxt, or ""
  std::vector<std::string> english;            // msgid, and msgid_plural when there is one
  std::vector<std::string> translated;         // msgstr, or msgstr[0], msgstr[1], ...
  std::vector<std::string> files;              // the source files of its "#:" line
  bool from(const std::string& prefix) const;  // whether a file starts with `prefix`
};

// Every entry but the header; empty when the file cannot be read.
std::vector<CatalogueText> catalogue_texts(const std::string& code);

}  // namespace pesten::testing
