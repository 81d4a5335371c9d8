// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the man page: its template with every option of the game's one option table.
// man_page TEMPLATE OUTPUT VERSION
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "run/options.h"

namespace {

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: man_page TEMPLATE OUTPUT VERSION\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << "man_page: Cannot read " << argv[1] << "\n";
    return 1;
  }
  std::string page = text.str();
  // The options' paragraphs end in a newline, as the template's line did.
  replace_all(page, "@OPTIONS@\n", pesten::option_manual());
  replace_all(page, "@VERSION@", argv[3]);
  std::ofstream out(argv[2]);
  out << page;
  out.close();
  if (!out) {
    std::cerr << "man_page: Cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
