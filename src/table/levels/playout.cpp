// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/levels/playout.h"

#include <utility>

#include "table/card_effect.h"
#include "table/levels/weights.h"
#include "table/rules.h"
#include "values/card_points.h"

namespace pesten {
namespace {

// A deal runs about a hundred moves; far more and it would hardly end before the table's.
constexpr int kMostMoves = 400;

// Walks down from the end, swapping each card with one at or below it; i + 1 lets a card stay
// where it is. Fewer than two cards use up no random numbers.
void shuffle(std::vector<Card>& cards, PlayoutRandom& r) {
  for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i)
    std::swap(cards[i], cards[r.below(i + 1)]);
}

// As at the table: an empty deck is refilled from the stack, or with a fresh deck when the
// stack holds only its top.
void draw_card(World& w, int seat, PlayoutRandom& r) {
  if (w.deck.empty()) {
    // The swap takes all but the top, which is kept apart in w.top, and leaves `under` empty.
    w.deck.swap(w.under);
    if (w.deck.empty()) w.deck = build_deck();
    shuffle(w.deck, r);
  }
  w.hands[seat].push_back(w.deck.back());
  w.deck.pop_back();
}

// Whether `seat`, holding `held` cards, may lay `c` on `top` with `forced` named and
// `pending` to take.
bool may_lay_on(const Card& c, const Card& top, int forced, int pending, int held, int seat,
                const TableTurn& t) {
  return card_matches(c, top, forced, t.rules) && penalty_allows(c, pending, top, t.rules) &&
         last_card_allows(c, held, seat, t.player_count, t.rules);
}

// `held` counts `c` itself, so a seat laying its last card passes 1.
bool may_lay(const World& w, const Card& c, int held) {
  return may_lay_on(c, w.top, w.force_colour, w.grab_cards, held, w.current_player, w);
}

// Of a seat's showings that reach slot `j` of its hand (the oldest first), whether `c` fits
// them all: it could have been laid on none, or was no higher than the card laid instead.
bool fits_shown(const SeatView& v, int seat, int j, const Card& c) {
  // A showing covers the hand's oldest `kept` cards only. A seat that drew has laid_value 0, so
  // any card above 0 that it could have laid is ruled out; after a 9, only cards above 9 that it
  // could have laid are.
  for (const Shown& s : v.shown)
    if (s.seat == seat && j < s.kept && c.card_value > s.laid_value &&
        may_lay_on(c, s.top, s.force_colour, s.grab_cards, s.held, seat, v))
      return false;
  return true;
}

// Tries at a card that fits before one that does not is dealt anyway; and the per cent of
// misfits let through, for a seat that surely lays whenever it can and for seat 1, who may
// keep a card back.
constexpr int kFitTries = 24;
constexpr int kMisfitSure = 1, kMisfitUnsure = 25;

// Rates hand[i] by the hand it would leave behind, and gives the suit it would name in `suit`, or
// -1.
double card_worth(const World& w, int i, int& suit) {
  const std::vector<Card>& hand = w.hands[w.current_player];
  const int seat = w.current_player, players = w.player_count;
  const Card& c = hand[i];
  const CardEffect e = effect_of(c, w.rules, seat, players);
  suit = e.names_suit ? suit_held_most(hand, i) : -1;
  // A follower must answer the penalty as it stands after this card, so what the card adds is
  // counted first.
  const int pending = w.grab_cards + e.penalty_added;
  const int held = static_cast<int>(hand.size()) - 1;
  double s = kPointsWeight * card_points(c);
  if (c.card_value == kJoker) s -= kKeepJoker;
  if (c.card_value == kJack) s -= kKeepJack;
  if (c.card_value == 2 && w.grab_cards == 0) s -= kKeepTwo;
  // False when this is the last card: an empty hand must not be charged for holding only specials.
  bool only_specials = held > 0;
  int followers = 0;
  for (int j = 0; j <= held; ++j) {
    if (j == i) continue;
    if (may_finish_on(hand[j], seat, players, w.rules)) only_specials = false;
    if (may_lay_on(hand[j], c, suit, pending, held, seat, w)) ++followers;
  }
  if (only_specials) s -= kOnlySpecialsLeft;
  // With two followers a card that plays again gains 1 + 2 * 0.4 = 1.8; with none it loses 3.
  if (e.plays_again) s += followers > 0 ? kSevenFollowed : -kSevenAlone;
  s += kPerFollower * followers;
  const int next = next_seat(seat, w.game_direction, players);
  if (players > 1 && w.hands[next].size() == 1) {
    if (e.skips) s += kStopSkip;
    if (c.card_value == 2) s += kStopTwo;
    if (c.card_value == kJoker) s += kStopJoker;
    // Turning the play round helps only if the seat on the other side is not down to one card too.
    if (e.reverses && players > 2 &&
        w.hands[next_seat(seat, -w.game_direction, players)].size() != 1)
      s += kStopAce;
  }
  return s;
}

}  // namespace

bool may_lay(const World& w, const Card& c) {
  return may_lay(w, c, static_cast<int>(w.hands[w.current_player].size()));
}

int normal_card(const World& w, int& suit) {
  const std::vector<Card>& hand = w.hands[w.current_player];
  const int held = static_cast<int>(hand.size());
  int best = -1;
  double best_worth = 0;
  suit = -1;
  for (int i = 0; i < held; ++i) {
    if (!may_lay(w, hand[i], held)) continue;
    int named = -1;
    const double worth = card_worth(w, i, named);
    // The test for -1 lets a first card with a negative worth in; after that only a higher worth
    // replaces it, so equal cards go to the first. `suit` changes along with `best`, never alone.
    if (best == -1 || worth > best_worth) best = i, best_worth = worth, suit = named;
  }
  return best;
}

std::uint64_t PlayoutRandom::next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t view_seed(const SeatView& v) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  // The offset keeps -1, as when no suit is forced, a small positive number: it goes in as 999.
  auto mix = [&h](int x) { h = (h ^ static_cast<std::uint64_t>(x + 1000)) * 0x100000001b3ULL; };
  for (int x : {v.current_player, v.player_count, v.game_direction, v.grab_cards, v.force_colour,
                v.deck_count})
    mix(x);
  for (int n : v.hand_count) mix(n);
  for (const Card& c : v.hand) mix(deck_index(c));
  for (const Card& c : v.laid) mix(deck_index(c));
  return h;
}

// Counts the cards not yet seen, shuffles them, deals them to the other hands slot by slot, and
// leaves the rest as the deck.
std::optional<World> guess_world(const SeatView& v, PlayoutRandom& r) {
  // The top is read from `laid`, and World has room for seats 1 to 6 only, slot 0 being unused.
  if (v.laid.empty() || v.player_count > 6) return std::nullopt;
  std::array<int, kCardsPerDeck> unseen{};
  unseen.fill(v.decks);
  for (const auto* pile : {&v.hand, &v.laid})
    for (const Card& c : *pile) {
      const int k = deck_index(c);
      // More copies seen than the decks hold means that the view contradicts itself.
      if (k < 0 || --unseen[k] < 0) return std::nullopt;
    }
  std::vector<Card> pool;
  for (int k = 0; k < kCardsPerDeck; ++k)
    for (int n = 0; n < unseen[k]; ++n) pool.push_back(deck_card(k, kDeck));
  std::size_t hidden = v.deck_count;
  for (int s = 1; s <= v.player_count; ++s)
    if (s != v.current_player) hidden += v.hand_count[s];
  // The dealing below does not check for the pool's end; this equality keeps `next` within it and
  // `size - next` above 0 for each draw.
  if (pool.size() != hidden) return std::nullopt;
  shuffle(pool, r);

  World w;
  w.turn() = v.turn();
  w.top = v.top();
  w.under.assign(v.laid.begin(), v.laid.end() - 1);
  w.hands[v.current_player] = v.hand;
  const int size = static_cast<int>(pool.size());
  int next = 0;
  for (int s = 1; s <= v.player_count; ++s) {
    if (s == v.current_player) continue;
    // The hard level may hold its cards back too.
    const int misfits = s == 1 || v.computer_level == kHardLevel ? kMisfitUnsure : kMisfitSure;
    for (int j = 0; j < v.hand_count[s]; ++j, ++next) {
      for (int tries = 0; tries < kFitTries; ++tries) {
        // Draws only from the cards not yet dealt, those from `next` on. The swap loses and
        // doubles none, so a rejected card can still go to a later slot.
        const int k = next + r.below(size - next);
        std::swap(pool[next], pool[k]);
        // A misfit gets through with a chance of 1 or 25 in 100 on each try; after the last try
        // the card stays whatever it is.
        if (fits_shown(v, s, j, pool[next]) || r.below(100) < misfits) break;
      }
      w.hands[s].push_back(pool[next]);
    }
  }
  w.deck.assign(pool.begin() + next, pool.end());
  for (int s = 2; s <= v.player_count; ++s) w.plays_easy[s] = v.computer_level == kEasyLevel;
  return w;
}

int easy_card(const World& w) {
  const std::vector<Card>& hand = w.hands[w.current_player];
  const int held = static_cast<int>(hand.size());
  int best = -1;
  for (int i = 0; i < held; ++i) {
    // Skipping equal values keeps the first of them, and spares the rules check for cards that
    // could not win.
    if (best != -1 && hand[i].card_value <= hand[best].card_value) continue;
    if (may_lay(w, hand[i], held)) best = i;
  }
  return best;
}

void playout_lay(World& w, int index, int suit, PlayoutRandom& r) {
  std::vector<Card>& hand = w.hands[w.current_player];
  // A copy, since the erase below ends the life of the card in the hand.
  const Card c = hand[index];
  hand.erase(hand.begin() + index);
  w.under.push_back(w.top);
  w.top = c;
  w.force_colour = -1;
  // Worked out before take_effect() changes the turn, while current_player is still the seat that
  // laid the card.
  const CardEffect e = effect_of(c, w.rules, w.current_player, w.player_count);
  take_effect(w, e);
  if (e.names_suit) name_suit(w, suit >= 0 ? suit : r.below(4));
}

void playout_take_penalty(World& w, PlayoutRandom& r) {
  // Counts the penalty down to 0, so the same seat then chooses free of it.
  for (; w.grab_cards > 0; --w.grab_cards) draw_card(w, w.current_player, r);
}

bool playout_draw(World& w, PlayoutRandom& r) {
  std::vector<Card>& hand = w.hands[w.current_player];
  draw_card(w, w.current_player, r);
  // The hand's size now includes the drawn card, as the last-card rule needs.
  if (w.rules.rule_draw_play && may_lay(w, hand.back(), static_cast<int>(hand.size()))) return true;
  advance_turn(w);
  return false;
}

// Each pass is one move of the seat to move; taking a penalty uses up a pass too.
int play_out(World& w, PlayoutRandom& r) {
  for (int move = 0; move < kMostMoves; ++move) {
    const int seat = w.current_player;
    int suit = -1;
    const bool easy = w.plays_easy[seat];
    const long held = static_cast<long>(w.hands[seat].size());
    // The easy choice goes through the hand once, the normal one may weigh each card against the
    // others: 7 against 49 for seven cards.
    w.work += easy ? held : held * held;
    int index = easy ? easy_card(w) : normal_card(w, suit);
    if (index == -1 && w.grab_cards > 0) {
      playout_take_penalty(w, r);
      continue;
    }
    if (index == -1) {
      // True leaves the turn with the seat and only the drawn card to lay, hence the last index.
      if (!playout_draw(w, r)) continue;
      index = static_cast<int>(w.hands[seat].size()) - 1;
      suit = easy ? -1 : suit_held_most(w.hands[seat], index);
    }
    playout_lay(w, index, suit, r);
    // Uses the seat saved at the start of the move, as laying the card may have changed
    // current_player.
    if (w.hands[seat].empty()) return seat;
  }
  return 0;
}

}  // namespace pesten
