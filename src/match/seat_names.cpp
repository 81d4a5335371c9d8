// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <string>

#include "core/game.h"
#include "match/gamecontrol.h"
#include "window/window.h"

namespace pesten {
namespace {

// "Edward" stands twice, so it is drawn twice as often as any other name.
constexpr std::array<const char*, 32> kSeatNames = {
    "George", "John",    "Lucas", "Bill",    "Fred",    "Mary",  "Ann",   "Paula",
    "Jane",   "Emily",   "Tim",   "Edward",  "James",   "Emma",  "Lily",  "Sarah",
    "Alan",   "Robin",   "Nicky", "Laura",   "William", "David", "Mark",  "Edward",
    "Brian",  "Michael", "Carol", "Barbara", "Linda",   "Donna", "Helen", "Nancy"};

}  // namespace

void set_player_names(Game& g) {
  Gamecontrol& c = *g.gamecontrol;
  const int seats = std::clamp(c.game_players, 1, 6);
  c.player_name.fill("");
  c.player_name[0] = g.window ? g.window->player_name : "You";
  for (int i = 1; i < seats; ++i) {
    // 31 different names and at most five taken: a free one always turns up.
    for (;;) {
      const std::string name = kSeatNames[g.random.below(32)];
      const auto taken = c.player_name.begin() + seats;
      if (std::find(c.player_name.begin(), taken, name) != taken) continue;
      c.player_name[i] = name;
      break;
    }
  }
}

}  // namespace pesten
