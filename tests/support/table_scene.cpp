// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/table_scene.h"

namespace pesten::testing {

TableScene::TableScene(int w, int h, PlatformKind kind) : t(w, h, kind), g(t.game) {
  create_window(g);
  window_draw(g);  // the backs and the atlas
  m = metrics(g);
  g.gameplay = std::make_unique<Gameplay>();
  deal(4);
}

void TableScene::deal(int players) {
  Gameplay& tb = table();
  tb.cards = build_deck();
  tb.player_count = players;
  tb.current_player = 1;
  for (int s = 0; s < players; ++s) tb.player_name[s] = "Seat " + std::to_string(s + 1);
}

void TableScene::give(int position, int n) {
  // Cards leave the deck from the end of its block, as draws do; a laid card goes last.
  Gameplay& tb = table();
  for (int k = 0; k < n; ++k) {
    int top = -1;
    for (int i = 0; i < static_cast<int>(tb.cards.size()); ++i)
      if (tb.cards[i].card_position == kDeck) top = i;
    if (top < 0) return;
    Card c = tb.cards[top];
    c.card_position = position;
    if (position == kStack) {
      tb.cards.erase(tb.cards.begin() + top);
      tb.cards.push_back(c);
    } else {
      tb.cards[top] = c;
    }
  }
}

std::vector<DrawnCard> TableScene::draw() {
  t.draw.calls.clear();
  gameplay_draw(g);
  return drawn_cards(t.draw, g.window->sprite_cards, m);
}

}  // namespace pesten::testing
