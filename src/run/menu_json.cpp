/*
 * Writes the menu and the help screen as JSON objects, reading the live objects without changing
 * them.
 */
#include "help/help.h"
#include "menu/menu.h"
#include "run/state_json.h"

namespace pesten {

nlohmann::json menu_json(const Menu& m) {
  nlohmann::json j = {{"menu_id", m.menu_id},
                      {"menu_goto_id", m.menu_goto_id},
                      {"menu_fade_in_perc", m.menu_fade_in_perc},
                      {"menu_fade_out_perc", m.menu_fade_out_perc},
                      {"time", m.time},
                      {"in_game", m.in_game},
                      {"zub1_scale", m.zub1_scale},
                      {"zub2_scale", m.zub2_scale}};
  // No dialog is written as null, so a reader need not know the value of kNoDialog. Both branches
  // are wrapped because a conditional needs one common type.
  j["dialog_name"] =
      m.dialog_name == kNoDialog ? nlohmann::json(nullptr) : nlohmann::json(m.dialog_name);
  auto& cards = j["cards"] = nlohmann::json::array();
  // A card is an unnamed array, so its readers depend on this order.
  for (const MenuCard& c : m.cards)
    cards.push_back({c.card_colour, c.card_value, c.column, c.height, c.face_tilt, c.back_tilt});
  return j;
}

nlohmann::json help_json(const Help& h) {
  return {{"time", h.time}, {"page", h.page}};
}

}  // namespace pesten
