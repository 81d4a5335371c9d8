/*
 * Writes the match's progress and its score board as JSON objects, each built afresh from an
 * object that is only read.
 */
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "run/state_json.h"

namespace pesten {

nlohmann::json gamecontrol_json(const Gamecontrol& c) {
  // The library makes an object of this list only because each inner pair starts with a string;
  // one entry of another shape would turn the whole into an array.
  return {{"game_round_total", c.game_round_total},
          {"game_round_current", c.game_round_current},
          {"game_players", c.game_players},
          {"start_cards", c.start_cards},
          {"start", c.start},
          {"game_mode", c.game_mode},
          {"player_name", c.player_name},
          {"points", c.points}};
}

nlohmann::json score_board_json(const ScoreBoard& b) {
  return {{"player_total", b.player_total},
          {"name", b.name},
          {"point", b.point},
          {"alt_text", b.alt_text},
          {"win", b.win},
          {"lose", b.lose},
          {"done", b.done},
          {"time", b.time},
          {"zub1_scale", b.zub1_scale},
          {"zub2_scale", b.zub2_scale}};
}

}  // namespace pesten
