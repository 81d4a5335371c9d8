// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/table_setup.h"

#include <cctype>

#include "run/autoplay.h"
#include "table/table_pile.h"
#include "window/window.h"

namespace pesten::testing {

Card card(const std::string& name, int position) {
  if (name[0] == '*') {
    const int colour = name[1] == 'B' ? kBlackJoker : name[1] == 'R' ? kRedJoker : kBlueJoker;
    return create_card(colour, kJoker, position);
  }
  // The suit is the last character and the rank all before it, so "10S" splits into "10" and S. A
  // rank that is neither a letter below nor a number makes std::stoi throw.
  const std::string rank = name.substr(0, name.size() - 1);
  const char suit = name.back();
  const int colour = suit == 'S'   ? kSpades
                     : suit == 'C' ? kClubs
                     : suit == 'D' ? kDiamonds
                                   : kHearts;
  int value = 0;
  if (rank == "A")
    value = kAce;
  else if (rank == "J")
    value = kJack;
  else if (rank == "Q")
    value = kQueen;
  else if (rank == "K")
    value = kKing;
  else
    value = std::stoi(rank);
  return create_card(colour, value, position);
}

std::string name_of(const Card& c) {
  if (c.card_value == kJoker)
    return c.card_colour == kBlackJoker ? "*B" : c.card_colour == kRedJoker ? "*R" : "*U";
  // Indexed by card value; the empty first entry is there because the ace is 1.
  static const char* kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                 "7", "8", "9", "10", "J", "Q", "K"};
  static const char kSuits[] = {'S', 'C', 'D', 'H'};
  return std::string(kRanks[c.card_value]) + kSuits[c.card_colour];
}

// Test names in GoogleTest must be unique, and "a b" and "a-b" both become a_b, so descriptions
// must differ in more than punctuation.
std::string test_name(const std::string& what) {
  std::string out;
  for (char c : what) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out.empty() ? "default" : out;
}

std::vector<Card> cards_at(int position, std::initializer_list<const char*> names) {
  std::vector<Card> out;
  for (const char* n : names) out.push_back(card(n, position));
  return out;
}

void TableTest::SetUp() {
  create_window(tg.game);
}

// Replaces any earlier table, so references to the old one are dead after this call.
Gameplay& TableTest::place(const std::vector<std::vector<Card>>& piles, int players, int current) {
  tg.game.gameplay = std::make_unique<Gameplay>();
  Gameplay& tb = table();
  for (const auto& pile : piles) tb.cards.insert(tb.cards.end(), pile.begin(), pile.end());
  tb.player_count = players;
  tb.current_player = current;
  tb.game_start = 0;
  return tb;
}

std::vector<std::string> TableTest::names(int position) {
  std::vector<std::string> out;
  for (int slot : get_cards(table(), position)) out.push_back(name_of(table().cards[slot]));
  return out;
}

bool TableTest::settle(int limit) {
  for (int i = 0; i < limit; ++i) {
    // A fresh probe and input on each pass keep the trial press out of the game's own input and
    // carry nothing over.
    AutoplayState probe;
    InputState in;
    if (autoplay_table(tg.game, probe, in)) return true;
    tg.frame();
  }
  return false;
}

// Press and release need a frame each, so that the table sees them one after the other.
void TableTest::tap(double x, double y) {
  tg.press(x, y);
  tg.frame();
  tg.release(x, y);
  tg.frame();
}

}  // namespace pesten::testing
