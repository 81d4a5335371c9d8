// SPDX-License-Identifier: GPL-3.0-or-later
// JSON as text for a file or stdout. Texts come from game.ini and the player, so they may hold
// bytes that are no UTF-8: those are written as U+FFFD rather than stopping the run.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace pesten {

inline std::string json_text(const nlohmann::json& j, int indent = -1) {
  return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pesten
