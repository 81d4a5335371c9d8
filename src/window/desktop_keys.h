// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop developer keys: window sizes, screenshots and the table keys.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pesten {

// The first of "scr1000.png" .. "scr9999.png" that is not taken; none when all are.
std::optional<std::string> free_screenshot_name(
    const std::function<bool(const std::string& name)>& taken);
// The same for the files in `dir`.
std::optional<std::string> free_screenshot_name(const std::string& dir);

}  // namespace pesten
