// SPDX-License-Identifier: GPL-3.0-or-later
// A new deal: a fresh deck, shuffled, and a random first seat.
#include "core/game.h"
#include "match/gamecontrol.h"
#include "table/gameplay.h"
#include "table/table_pile.h"
#include "window/app_bar.h"
#include "window/window.h"

namespace pesten {

Gameplay& create_gameplay(Game& g) {
  g.destroy(g.gameplay);
  g.gameplay = std::make_unique<Gameplay>();
  Gameplay& t = *g.gameplay;
  // With a table up, the store's app bar offers the Home button.
  if (g.runtime.kind() == PlatformKind::store) win8_init_app_bar(g);
  g.random.reseed();
  // With a random setting every deal gets a new background and card back.
  random_background(g);
  random_deck(g);
  t.cards = build_deck();
  if (g.window) t.ai_level = g.window->ai_level;
  if (g.gamecontrol) {
    t.player_count = g.gamecontrol->game_players;
    t.game_cards = g.gamecontrol->start_cards;
    t.player_name = g.gamecontrol->player_name;
  }
  // A change of the house rules applies from the next deal.
  if (g.window) t.rules = g.window->house_rules;
  t.current_player = g.random.between(1, t.player_count);
  // A deal played again: the same first seat, and the same shuffle from its number.
  std::optional<std::uint64_t> again;
  if (g.gamecontrol && g.gamecontrol->replay_deal) {
    again = g.gamecontrol->replay_deal;
    if (g.gamecontrol->replay_first_player >= 1 &&
        g.gamecontrol->replay_first_player <= t.player_count)
      t.current_player = g.gamecontrol->replay_first_player;
    g.gamecontrol->replay_deal.reset();
    g.gamecontrol->replay_first_player = 0;
  }
  t.first_player = t.current_player;
  t.deal_number = shuffle_new_deal(g, again);
  return t;
}

}  // namespace pesten
