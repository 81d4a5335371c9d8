// SPDX-License-Identifier: GPL-3.0-or-later
// The player's name: normalised before it is stored.
#pragma once

#include <string>

namespace pesten {

// Lower case with capital initials, accented vowels folded to plain ones, no leading space,
// no runs of spaces and hyphens, at most 14 characters; repeated until a pass changes nothing.
std::string filter_name(const std::string& name);
// The name's first characters, as many as filter_name keeps: a name read from a file is no
// longer than one the player could have typed, however long the file's.
std::string cut_name(const std::string& name);

}  // namespace pesten
