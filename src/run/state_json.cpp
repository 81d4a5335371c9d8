// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/state_json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "core/fields.h"
#include "core/game.h"
#include "help/help_fields.h"
#include "match/gamecontrol_fields.h"
#include "match/score_board_fields.h"
#include "match/stats_fields.h"
#include "menu/menu_fields.h"
#include "table/gameplay_fields.h"
#include "window/window_fields.h"

namespace pesten {
namespace {

// Turns the live game objects into JSON by walking their field lists. dump_state calls a function
// for each object, which hands its list to fields_json; that visits the fields and passes each
// value with its none marker to value_json. The value's type picks its form there, and a struct
// goes on to a record_json overload. value_json is declared ahead because the two call each other:
// a Stats value leads back into fields_json.
template <class T>
nlohmann::json value_json(const T& v, std::optional<int> none);

// An object of the fields' names, the none marker null.
template <class Object, class... Members, bool... Dumped>
nlohmann::json fields_json(const std::tuple<Field<Object, Members, Dumped>...>& fields,
                           const Object& o) {
  nlohmann::json j = nlohmann::json::object();
  visit_fields(fields, o, [&](const char* name, const auto& value, std::optional<int> none) {
    j[name] = value_json(value, none);
  });
  return j;
}

// A card as the array of its values, in order; the binding stops the build when one is added.
nlohmann::json record_json(const Card& c) {
  // The order of the names is the order in the array, so whoever reads the dump finds a value by
  // its place.
  const auto& [colour, value, position] = c;
  return {colour, value, position};
}

nlohmann::json record_json(const MenuCard& c) {
  const auto& [colour, value, column, height, face_tilt, back_tilt] = c;
  return {colour, value, column, height, face_tilt, back_tilt};
}

// Under the keys of game.ini and --rules, which are the members' names.
nlohmann::json record_json(const HouseRules& rules) {
  nlohmann::json j = nlohmann::json::object();
  for (const RuleKey& k : rule_keys()) j[k.key] = rules.*k.field;
  return j;
}

nlohmann::json record_json(const Stats& s) {
  return fields_json(kStatsFields, s);
}

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

template <class T>
nlohmann::json value_json(const T& v, std::optional<int> none) {
  // The order of the tests matters: the seed's type is also an optional, and a string also has
  // begin and end, so each must be caught before the broader test below.
  if constexpr (std::is_same_v<T, std::optional<std::uint64_t>>) {
    // As text: a long seed would lose its last digits as a JSON number read into a double.
    return v ? std::to_string(*v) : std::string();
  } else if constexpr (is_optional<T>::value) {
    return v ? value_json(*v, none) : nlohmann::json(nullptr);
  } else if constexpr (std::is_same_v<T, int>) {
    // With a marker of -1, a field holding -1 becomes null while 0 stays 0; without a marker the
    // number is written as it is.
    return none && v == *none ? nlohmann::json(nullptr) : nlohmann::json(v);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
    return v;
  } else if constexpr (requires { v.begin(), v.end(); }) {
    nlohmann::json a = nlohmann::json::array();
    // The marker applies to each element: {3, -1, 5} with marker -1 gives [3, null, 5].
    for (const auto& e : v) a.push_back(value_json(e, none));
    return a;
  } else if constexpr (std::is_enum_v<T>) {
    // Written as its number, so reordering the enumerators changes the dump.
    return static_cast<std::underlying_type_t<T>>(v);
  } else {
    return record_json(v);
  }
}

}  // namespace

nlohmann::json window_json(const Window& w) {
  return fields_json(kWindowFields, w);
}

nlohmann::json gameplay_json(const Gameplay& t) {
  return fields_json(kGameplayFields, t);
}

nlohmann::json gamecontrol_json(const Gamecontrol& c) {
  return fields_json(kGamecontrolFields, c);
}

nlohmann::json score_board_json(const ScoreBoard& b) {
  return fields_json(kScoreBoardFields, b);
}

nlohmann::json menu_json(const Menu& m) {
  return fields_json(kMenuFields, m);
}

nlohmann::json help_json(const Help& h) {
  return fields_json(kHelpFields, h);
}

nlohmann::json dump_state(const Game& g) {
  nlohmann::json j;
  j["frame"] = g.frame;
  j["fps"] = g.runtime.frame_rate();
  // The reference stays good while more keys are added below, because the library's default object
  // is a std::map, whose insertions move no elements.
  auto& objects = j["objects"] = nlohmann::json::array();
  // Layer order, bottom up; gamecontrol, which draws nothing, follows the table.
  if (g.window) objects.push_back("window"), j["window"] = window_json(*g.window);
  // The comma joins both steps under one if, so a kind is listed exactly when its member is
  // written.
  if (g.gameplay) objects.push_back("gameplay"), j["gameplay"] = gameplay_json(*g.gameplay);
  if (g.gamecontrol)
    objects.push_back("gamecontrol"), j["gamecontrol"] = gamecontrol_json(*g.gamecontrol);
  if (g.score_board)
    objects.push_back("score_board"), j["score_board"] = score_board_json(*g.score_board);
  if (g.menu) objects.push_back("menu"), j["menu"] = menu_json(*g.menu);
  if (g.help) objects.push_back("help"), j["help"] = help_json(*g.help);
  return j;
}

}  // namespace pesten
