/*
 * Turns the live game into one JSON object. dump_state tests each object pointer and, for one that
 * is set, adds its name to the list and a member of the same name; an object that is not alive
 * leaves no key at all. Inside the window's fields, an absent value keeps its key and reads null.
 */
#include "run/state_json.h"

#include "core/game.h"
#include "window/window.h"

namespace pesten {
namespace {

template <class T>
nlohmann::json optional_json(const std::optional<T>& v) {
  // An optional that holds 0 or false gives that value; null is for an empty one.
  return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
}

nlohmann::json image_json(ImageId id) {
  return id == kNoImage ? nlohmann::json(nullptr) : nlohmann::json(id);
}

}  // namespace

nlohmann::json window_json(const Window& w) {
  nlohmann::json j;
  j["background"] = w.background;
  j["background_switch"] = optional_json(w.background_switch);
  j["background_switch_perc"] = w.background_switch_perc;
  j["background_random"] = w.background_random;
  j["deck_random"] = w.deck_random;
  j["current_deck"] = w.current_deck;
  j["current_deck_switch"] = optional_json(w.current_deck_switch);
  j["current_deck_switch_perc"] = w.current_deck_switch_perc;
  j["game_rounds"] = w.game_rounds;
  j["game_players"] = w.game_players;
  j["audio_muted"] = w.audio_muted;
  j["player_name"] = w.player_name;
  j["ab_element"] = nlohmann::json::array();
  // Empty entries are written as null, so an element keeps its index.
  for (const auto& e : w.ab_element) j["ab_element"].push_back(optional_json(e));
  j["sprite_deck"] = nlohmann::json::array();
  for (ImageId id : w.sprite_deck) j["sprite_deck"].push_back(image_json(id));
  j["sprite_cards"] = image_json(w.sprite_cards);
  return j;
}

nlohmann::json dump_state(const Game& g) {
  nlohmann::json j;
  j["frame"] = g.frame;
  j["fps"] = g.runtime.frame_rate();
  // This reference outlives the insertions below because nlohmann::json keeps its members in a
  // std::map; in an ordered_json, a vector, adding a key could leave it dangling.
  auto& objects = j["objects"] = nlohmann::json::array();
  // Layer order, bottom up; gamecontrol, which draws nothing, follows the table.
  if (g.window) objects.push_back("window"), j["window"] = window_json(*g.window);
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
