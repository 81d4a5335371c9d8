// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_cards.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/metrics.h"
#include "menu/menu_timing.h"
#include "window/card_draw.h"

namespace pesten {

using namespace menu_timing;

// The list order is the queue order, lowest card first. The random calls are made in a fixed
// sequence, so reordering them changes what a seed gives.
std::vector<MenuCard> build_menu_cards(Game& g) {
  const std::vector<Card> deck = build_deck();
  const int n = static_cast<int>(deck.size());
  // Draw until an untaken card comes up: a uniform order, and the same draws for a seed.
  std::vector<bool> taken(n, false);
  std::vector<MenuCard> cards;
  cards.reserve(n);
  double height = kFirstHeight;
  for (int i = 0; i < n; ++i) {
    int k = g.random.below(n);
    while (taken[k]) k = g.random.below(n);
    taken[k] = true;
    MenuCard c;
    c.card_colour = deck[k].card_colour;
    c.card_value = deck[k].card_value;
    c.column = i % 2;
    if (i > 0) height -= g.random.real(kGapMin, kGapMax);
    c.height = height;
    // floor, not a bare cast, keeps the steps even below zero: -0.5 becomes -1, where a cast would
    // make it 0.
    c.face_tilt = static_cast<int>(std::floor(g.random.real(kTiltMin, kTiltMax)));
    c.back_tilt = static_cast<int>(std::floor(g.random.real(kTiltMin, kTiltMax)));
    cards.push_back(c);
  }
  return cards;
}

void move_menu_cards(Game& g, std::vector<MenuCard>& cards) {
  double top = 0;
  // Starts from 0, so a card rejoining the queue goes above the window's top edge even when no
  // other card is up there.
  for (const MenuCard& c : cards) top = std::min(top, c.height);
  const double bottom = 3.0 * get_height(g);
  for (MenuCard& c : cards) {
    c.height += kFallSpeed * game_speed(g);
    if (c.height > bottom) c.height = top - g.random.real(kGapMin, kGapMax);
  }
}

// Heights are kept unscaled and multiplied by m.S here, so the fall carries on from the same place
// when the window changes size.
void draw_menu_cards(Game& g, const std::vector<MenuCard>& cards, double alpha) {
  const Metrics m = metrics(g);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const MenuCard& c = cards[i];
    if (c.height < -3.0 * m.CH) continue;
    const double x = c.column == 0 ? 1.25 * m.CW : m.W - 1.25 * m.CW;
    // Moving the cards never reorders the list, so each one keeps its spin for as long as it
    // falls.
    const double spin = kSpin[i % 4];
    const Card card = create_card(c.card_colour, c.card_value, -1);
    const double back_y = (c.height - kBackAbove) * m.S;
    const double face_y = c.height * m.S;
    // A card leaves the opacity at 1, so it is set again before each.
    g.draw.set_alpha(alpha);
    // The turn follows the height and not the time: with a tilt of 10 and a spin of 90, a card
    // halfway down the window stands at 55. The back goes first, so the face covers it where they
    // overlap.
    draw_card_pos(g, x, back_y, c.back_tilt + back_y / m.H * spin, card, true, 1);
    g.draw.set_alpha(alpha);
    draw_card_pos(g, x, face_y, c.face_tilt + face_y / m.H * spin, card, false, 1);
  }
}

}  // namespace pesten
