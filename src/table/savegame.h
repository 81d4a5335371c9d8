// The "savegame" section of game.ini: the deal in progress with the match around it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"

namespace pesten {

class Game;
class IniStore;

bool savegame_exists(Game& g);
void save_gameplay(Game& g);
// Reads the saved deal into the existing gamecontrol and gameplay. A savegame that the game
// did not write is moved aside (section "savegame_damaged") and false is returned.
bool load_gameplay(Game& g);
// True when game.ini holds a savegame that can be resumed. A damaged one is moved aside
// (section "savegame_damaged") first, so start-up opens the menu without building a table.
bool resumable_savegame(Game& g);
void delete_gameplay(Game& g);
// A card as the savegame numbers it: its deck index, with the jokers one further on (53..55,
// so 52 is no card); -1 for a record that no deck holds.
Card number_to_card(int number, int position);
int card_to_number(const Card& c);

// A saved deal as plain data: what save_gameplay writes and load_gameplay reads.
struct SavedDeal {
  int round_total = 1, round_current = 1, mode = 0;
  int grab_cards = 0, players = 4, current = 1, direction = 1, suit = -1;
  std::array<std::string, 6> names{};  // seats beyond `players` are ""
  std::array<int, 6> points{};
  std::array<std::vector<Card>, 8> piles;  // positions 0..7 (deck, stack, hands), list order
  int ai_level = 0;                        // the computer seats' level
  bool operator==(const SavedDeal&) const = default;
};

// The deal as it stands, as save_gameplay writes it.
SavedDeal deal_of(const Game& g);
// Replaces the "savegame" section of an open store.
void write_savegame(IniStore& ini, const SavedDeal& d);
// The savegame of an open store; nullopt when there is none or the game cannot have written
// it (a value out of range, a token that is no number, a list that is no whole set of decks).
std::optional<SavedDeal> read_savegame(const IniStore& ini);
// A pile as its list text: card numbers joined by ",", "" for none.
std::string card_list_text(const std::vector<Card>& pile);

}  // namespace pesten
