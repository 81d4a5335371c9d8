// SPDX-License-Identifier: GPL-3.0-or-later
// The savegame section's format: a saved deal as plain data, and its keys in game.ini, which
// the reader checks for any value that the game could not have written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "table/table_turn.h"

namespace pesten {

class IniStore;

inline constexpr const char* kSavegameSection = "savegame";

// A card as the savegame numbers it: its deck index, with the jokers one further on (53..55,
// so 52 is no card); -1 for a record that no deck holds.
Card number_to_card(int number, int position);
int card_to_number(const Card& c);

// A saved deal as plain data: what save_gameplay writes and load_gameplay reads. The turn's
// house rules are written only when not 0, so a deal under the game's own rules saves as it
// always did.
struct SavedDeal : TableTurn {
  int round_total = 1, round_current = 1, mode = 0;
  std::array<std::string, 6> names{};  // seats beyond player_count are ""
  std::array<int, 6> points{};
  std::array<std::vector<Card>, 8> piles;  // positions 0..7 (deck, stack, hands), list order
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

// Replaces the "savegame" section of an open store.
void write_savegame(IniStore& ini, const SavedDeal& d);
// The savegame of an open store; nullopt when there is none or the game cannot have written
// it (a value out of range, a token that is no number, a list that is no whole set of decks).
std::optional<SavedDeal> read_savegame(const IniStore& ini);
// A pile as its list text: card numbers joined by ",", "" for none.
std::string card_list_text(const std::vector<Card>& pile);

}  // namespace pesten
