// The "savegame" section of game.ini: the deal in progress with the match around it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "values/house_rules.h"

namespace pesten {

class Game;
class IniStore;

bool savegame_exists(Game& g);
// Saves the deal under way; once it has ended, the match as its next deal starts, or, when
// the match is over, nothing at all.
void save_gameplay(Game& g);
// Reads the saved deal into the existing gamecontrol and gameplay. A savegame that the game
// did not write is moved aside (section "savegame_damaged") and false is returned.
bool load_gameplay(Game& g);
// Start-up's resume: creates the match controller and the table, and either loads the deal
// where it stood or, for a match saved between two deals, deals its next one. False, with
// nothing created, when the savegame was damaged and has been moved aside.
bool resume_savegame(Game& g);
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
  // Written only when not 0, so a deal under the game's own rules saves as it always did.
  HouseRules rules;
  int drawn = 0;  // the card number + 1 of a drawn card that may still be laid
  int called = 0, forgot = 0, owing = 0, owed = 0;  // the "Last card!" call
  int choosing_suit = 0;                            // seat 1 has laid a jack and not yet chosen
  int bound_recycles = 0;  // refills of the deck from the stack with every deck in play
  // 1: the match between two deals, its next deal still to be dealt. The names, points and
  // seat count are then the next deal's, `round_current` its number, and the piles empty.
  int between_deals = 0;
  int ai_level = 0;  // the computer seats' level
  int custom = 0;    // 1: a custom match, which the mode alone does not tell from a quick one
  // The deal's number; none for a match between deals, or a deal saved before it was kept.
  std::optional<std::uint64_t> deal;
  bool operator==(const SavedDeal&) const = default;
};

// The deal as it stands, as save_gameplay writes it while the deal is under way.
SavedDeal deal_of(const Game& g);
// What save_gameplay writes now: the deal as it stands, or once it has ended, the match as
// its next deal will start; nullopt when that deal was the match's last.
std::optional<SavedDeal> savegame_of(const Game& g);
// Replaces the "savegame" section of an open store.
void write_savegame(IniStore& ini, const SavedDeal& d);
// The savegame of an open store; nullopt when there is none or the game cannot have written
// it (a value out of range, a token that is no number, a list that is no whole set of decks).
std::optional<SavedDeal> read_savegame(const IniStore& ini);
// A pile as its list text: card numbers joined by ",", "" for none.
std::string card_list_text(const std::vector<Card>& pile);

}  // namespace pesten
