// Handlers still to be built; each moves to its own file when it is.
#include "app/autoplay.h"
#include "app/game.h"
#include "cards/pile.h"
#include "match/gamecontrol.h"
#include "table/gameplay.h"

namespace pesten {

Gameplay& create_gameplay(Game& g) {
  g.destroy(g.gameplay);
  g.gameplay = std::make_unique<Gameplay>();
  Gameplay& t = *g.gameplay;
  t.cards = build_deck();
  if (g.gamecontrol) {
    t.player_count = g.gamecontrol->game_players;
    t.game_cards = g.gamecontrol->start_cards;
    t.player_name = g.gamecontrol->player_name;
  }
  shuffle_deck(g);
  return t;
}

void gameplay_step(Game&) {}
void gameplay_key_backspace(Game&) {}
void message_create(Game& g, const std::string& text) {
  g.gameplay->message_text = text;
  g.gameplay->message_timeout = 75;
}

bool autoplay_table(const Game&, AutoplayState&, InputState&) {
  return false;
}

}  // namespace pesten
