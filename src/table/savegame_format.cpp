// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/savegame_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ini_store.h"
#include "core/text.h"
#include "match/gamecontrol.h"
#include "table/levels/level.h"
#include "table/rules.h"
#include "table/table_timing.h"
#include "values/match_limits.h"
#include "values/player_name.h"

namespace pesten {
namespace {

constexpr const char* kSection = kSavegameSection;

// The most a pending penalty can add up to per deck: four twos of 2 and three jokers of 5.
constexpr int kPenaltyPerDeck = 4 * kTwoPenalty + 3 * kJokerPenalty;
// The format has room for six seats, but a table lays out and plays at most five: with a
// sixth, seat 1's cards would be nowhere to be seen or tapped.
constexpr int kMostSeatsPlayed = 5;
// Points are kept well inside an int, so that adding a deal's points cannot overflow.
constexpr double kMaxPoints = 1e9;

std::string seat_key(int seat, const char* what) {
  return "player" + std::to_string(seat) + "_" + what;
}

// A card number is the card's deck index, with the jokers one further on: 52 is no card.
constexpr int kNoCardNumber = kFirstJokerIndex;

bool is_card_number(int n) {
  return n >= 0 && n <= kCardsPerDeck && n != kNoCardNumber;
}

// Writes each key's value; the defaults and ranges are for reading.
class Writer {
 public:
  explicit Writer(IniStore& ini) : ini_(ini) {}
  // Seats 1 and 2 always; the others as far as the deal has seats.
  static int seats(const SavedDeal& d) {
    return std::clamp(d.player_count, 2, static_cast<int>(d.names.size()));
  }
  void whole(const std::string& key, int value, double, double, double) {
    ini_.write_real(kSection, key, value);
  }
  void extra(const std::string& key, int value, double, double) {
    if (value != 0) ini_.write_real(kSection, key, value);
  }
  // A key added later, left out at its default so that older deals are written as before.
  void later_whole(const std::string& key, int value, double def, double, double) {
    if (value != def) ini_.write_real(kSection, key, value);
  }
  void text(const std::string& key, const std::string& value, const std::string&) {
    ini_.write_string(kSection, key, value);
  }
  void cards(const std::string& key, int, const std::vector<Card>& pile) {
    ini_.write_string(kSection, key, card_list_text(pile));
  }
  // Left out when clear, so a savegame that needs none of them is written as it always was.
  void flag(const std::string& key, int value) {
    if (value) ini_.write_real(kSection, key, value);
  }
  // As digits: a number in the store is a double, which would round a long seed.
  void deal(const std::string& key, const std::optional<std::uint64_t>& value) {
    if (value) ini_.write_string(kSection, key, std::to_string(*value));
  }

 private:
  IniStore& ini_;
};

// Reads the section's keys; any value the game would not have written spoils the read.
class Reader {
 public:
  explicit Reader(const IniStore& ini) : ini_(ini) {}
  bool ok() const { return ok_; }

  // The seats the deal has, as read already.
  static int seats(const SavedDeal& d) { return d.player_count; }

  // A whole number in lo..hi, else 0. A missing key reads as its default, which must pass too.
  void whole(const std::string& key, int& out, double def, double lo, double hi) {
    const double v = number(key, def);
    if (!(v == std::floor(v) && v >= lo && v <= hi)) {
      ok_ = false;
      out = 0;
      return;
    }
    out = static_cast<int>(v);
  }
  void later_whole(const std::string& key, int& out, double def, double lo, double hi) {
    whole(key, out, def, lo, hi);
  }

  // A key written only when not 0.
  void extra(const std::string& key, int& out, double lo, double hi) { whole(key, out, 0, lo, hi); }

  // Only names are texts; the game never wrote one longer than the name filter keeps.
  void text(const std::string& key, std::string& out, const std::string& def) const {
    out = cut_name(text(key, def));
  }
  std::string text(const std::string& key, const std::string& def) const {
    return ini_.read_string(kSection, key, def);
  }

  // Appends the cards of a list text, each at `position`.
  void cards(const std::string& key, int position, std::vector<Card>& out) {
    const std::string list = text(key, "");
    if (list.empty()) return;
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = list.find(',', start);
      const std::size_t end = comma == std::string::npos ? list.size() : comma;
      const std::optional<int> n =
          parse_number<int>(std::string_view(list).substr(start, end - start));
      // More cards than a deal plays with are damage; stopping at once keeps a huge list cheap.
      if (!n || !is_card_number(*n) || ++cards_read_ > kMostDecks * kDeckSize) {
        ok_ = false;
        return;
      }
      out.push_back(number_to_card(*n, position));
      if (comma == std::string::npos) return;
      start = comma + 1;
    }
  }

  void flag(const std::string& key, int& out) { whole(key, out, 0, 0, 1); }

  // Only a label: a number that does not read back leaves the deal without one.
  void deal(const std::string& key, std::optional<std::uint64_t>& out) const {
    out = parse_number<std::uint64_t>(text(key, ""));
  }

  void fail() { ok_ = false; }

 private:
  double number(const std::string& key, double def) {
    const double v = ini_.read_real(kSection, key, std::numeric_limits<double>::quiet_NaN());
    if (!std::isnan(v)) return v;
    if (ini_.read_raw(kSection, key)) ok_ = false;  // there, but no number
    return def;
  }

  const IniStore& ini_;
  bool ok_ = true;
  int cards_read_ = 0;
};

// The section's keys in the order they are written and read, each with its field, what it
// reads as when missing and the range the game writes; a range may end at a key read before.
// `v` is a Writer or a Reader.
template <class Visit, class Deal>
void savegame_keys(Visit& v, Deal& d) {
  // Every match kind's deals lie within the custom match's range: one to three.
  v.whole("round_total", d.round_total, 4, kCustomRoundsMin, kCustomRoundsMax);
  v.whole("round_current", d.round_current, 4, 1, d.round_total);
  v.whole("mode", d.mode, 4, kStandard, kElimination);
  v.whole("grab_cards", d.grab_cards, 0, 0, kMaxPoints);
  v.whole("players", d.player_count, 4, 2, kMostSeatsPlayed);
  v.whole("current", d.current_player, 0, 1, d.player_count);
  v.whole("direction", d.game_direction, -1, -1, 1);
  v.whole("suit", d.force_colour, -1, -1, kHearts);
  v.cards("cards_deck", kDeck, d.piles[kDeck]);
  v.cards("cards_stack", kStack, d.piles[kStack]);
  for (int seat = 1; seat <= v.seats(d); ++seat) {
    const std::string default_name = seat == 1 ? "You" : "Player " + std::to_string(seat);
    v.text(seat_key(seat, "name"), d.names[seat - 1], default_name);
    v.cards(seat_key(seat, "cards"), hand_of(seat), d.piles[hand_of(seat)]);
    v.whole(seat_key(seat, "points"), d.points[seat - 1], 0, 0, kMaxPoints);
  }
  for (const RuleKey& k : rule_keys()) v.extra(k.key, d.rules.*k.field, 0, k.most);
  v.extra("drawn_card", d.drawn, 0, kCardsPerDeck + 1);  // card numbers run to 55
  v.extra("last_card_called", d.called, 0, 1);
  v.extra("forgot_seat", d.forgot, 0, d.player_count);
  v.extra("owing_seat", d.owing, 0, d.player_count);
  v.extra("owed_cards", d.owed, 0, kMaxPoints);
  v.extra("bound_recycles", d.bound_recycles, 0, kMostBoundRecycles);
  v.flag("choosing_suit", d.choosing_suit);
  v.flag("between_deals", d.between_deals);
  // The computer seats keep the level that the deal started with.
  v.later_whole("ai_level", d.ai_level, kEasyLevel, kEasyLevel, kLevelCount - 1);
  v.flag("custom", d.custom);
  v.deal("deal", d.deal);
}

bool all_piles_empty(const SavedDeal& d) {
  return std::all_of(d.piles.begin(), d.piles.end(), [](const auto& p) { return p.empty(); });
}
// The number of whole decks the piles make up, or 0 when the 55 cards do not all appear
// equally often.
int whole_decks(const std::array<std::vector<Card>, 8>& piles) {
  std::array<int, kCardsPerDeck> seen{};
  for (const auto& pile : piles)
    for (const Card& c : pile) ++seen[deck_index(c)];
  for (int k : seen)
    if (k != seen[0]) return 0;
  return seen[0];
}

}  // namespace

Card number_to_card(int number, int position) {
  return deck_card(number > kNoCardNumber ? number - 1 : number, position);
}

int card_to_number(const Card& c) {
  const int index = deck_index(c);
  return index < kNoCardNumber ? index : index + 1;
}

std::string card_list_text(const std::vector<Card>& pile) {
  std::string text;
  for (const Card& c : pile) {
    if (!text.empty()) text += ',';
    text += std::to_string(card_to_number(c));
  }
  return text;
}
void write_savegame(IniStore& ini, const SavedDeal& d) {
  // Written afresh, so the keys stand in their order and none is left from an older deal.
  ini.delete_section(kSection);
  Writer w(ini);
  savegame_keys(w, d);
}

std::optional<SavedDeal> read_savegame(const IniStore& ini) {
  if (!ini.section_exists(kSection)) return std::nullopt;
  Reader r(ini);
  SavedDeal d;
  savegame_keys(r, d);
  if (d.game_direction == 0) r.fail();
  // Only seat 1 chooses a suit, and only within a deal.
  if (d.choosing_suit && (d.current_player != 1 || d.between_deals)) r.fail();
  // An elimination loses a seat after every deal and still needs two for its last one.
  if (d.mode == kElimination && d.player_count - (d.round_total - d.round_current) < 2) r.fail();
  // Owed cards belong to a seat, and a drawn card is the seat's to move.
  if ((d.owed == 0) != (d.owing == 0)) r.fail();
  // Calls, forgotten calls and owed cards exist only under the "Last card!" rule.
  if (!d.rules.rule_last_card && (d.called || d.forgot || d.owing)) r.fail();
  if (d.drawn != 0) {
    const auto& hand = d.piles[hand_of(d.current_player)];
    if (std::none_of(hand.begin(), hand.end(),
                     [&](const Card& c) { return card_to_number(c) + 1 == d.drawn; }))
      r.fail();
  }
  if (!r.ok()) return std::nullopt;
  if (d.between_deals) {
    if (!all_piles_empty(d) || d.grab_cards != 0) return std::nullopt;
    return d;
  }
  // Play always has a card on the stack, and a penalty never exceeds what is in play.
  const int decks = whole_decks(d.piles);
  if (decks == 0 || d.piles[kStack].empty() || d.grab_cards > decks * kPenaltyPerDeck)
    return std::nullopt;
  // A hand empties only on a card it may finish on, which then lies on top of the stack: any
  // other top was never laid as a finish, and resumed it would end the deal on it.
  for (int seat = 1; seat <= d.player_count; ++seat)
    if (d.piles[hand_of(seat)].empty() &&
        !may_finish_on(d.piles[kStack].back(), seat, d.player_count, d.rules))
      return std::nullopt;
  return d;
}
}  // namespace pesten
