/*
 * Turns a table in play into one JSON object, one key for nearly every value it reads, and leaves
 * the table itself unchanged.
 */
#include <string>

#include "run/state_json.h"
#include "table/gameplay.h"

namespace pesten {

nlohmann::json gameplay_json(const Gameplay& t) {
  nlohmann::json j;
  auto& cards = j["cards"] = nlohmann::json::array();
  // Each card becomes a bare array of colour, value and position, in that order. Its slot number
  // is not written: it is the index in this list, the same index that move_card_id uses.
  for (const Card& c : t.cards) cards.push_back({c.card_colour, c.card_value, c.card_position});
  j["game_start"] = t.game_start;
  j["player_count"] = t.player_count;
  j["game_cards"] = t.game_cards;
  j["player_name"] = t.player_name;
  j["current_player"] = t.current_player;
  j["game_direction"] = t.game_direction;
  j["turn_time"] = t.turn_time;
  j["grab_cards"] = t.grab_cards;
  j["grabbing_cards"] = t.grabbing_cards;
  j["move_card_id"] = t.move_card_id;
  j["move_card_op"] = t.move_card_op;
  j["move_card_perc"] = t.move_card_perc;
  j["shuffle_cards"] = t.shuffle_cards;
  j["shuffle_perc"] = t.shuffle_perc;
  j["force_colour"] = t.force_colour;
  j["choose_colour"] = t.choose_colour;
  j["end_game"] = t.end_game;
  j["cheat"] = t.cheat;
  j["message_text"] = t.message_text;
  j["message_timeout"] = t.message_timeout;
  // As text: a long seed would lose its last digits as a JSON number read into a double.
  j["deal_number"] = t.deal_number ? std::to_string(*t.deal_number) : std::string();
  // An absent deal number is written as an empty text, so the key is present either way.
  return j;
}

}  // namespace pesten
