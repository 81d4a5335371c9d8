// SPDX-License-Identifier: GPL-3.0-or-later
// The objects' fields as JSON, under their own names (--dump-state), from the fields lists
// beside the objects' headers (menu/menu_fields.h and the like). The none marker is null.
#pragma once

#include <nlohmann/json.hpp>

namespace pesten {

class Game;
struct Window;
struct Menu;
struct Gamecontrol;
struct Gameplay;
struct ScoreBoard;
struct Help;

nlohmann::json window_json(const Window& w);
nlohmann::json menu_json(const Menu& m);
nlohmann::json gamecontrol_json(const Gamecontrol& c);
nlohmann::json gameplay_json(const Gameplay& t);
nlohmann::json score_board_json(const ScoreBoard& b);
nlohmann::json help_json(const Help& h);

// frame, fps, objects (the kinds alive, in layer order) and one member per live kind.
nlohmann::json dump_state(const Game& g);

}  // namespace pesten
