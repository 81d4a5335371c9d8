// SPDX-License-Identifier: GPL-3.0-or-later
// The build's own paths. They are compiled into one generated file: on each test file's
// command line they would make its compile differ from one clone to the next, and ccache
// could share none of them.
#pragma once

#include <string>

namespace pesten::testing {

std::string game_binary_path();
std::string build_dir();
std::string source_dir();
std::string cmake_path();

}  // namespace pesten::testing
