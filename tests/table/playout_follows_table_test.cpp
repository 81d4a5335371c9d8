// SPDX-License-Identifier: GPL-3.0-or-later
// The hard level's play-outs plan for the game on the table: a deal played on the table and
// the same moves made in a play-out's world leave the same state after every card, under each
// house rule; and the play-outs' normal card is the normal level's, card for card and suit
// for suit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/table_setup.h"
#include "table/last_card.h"
#include "table/levels/level.h"
#include "table/levels/playout.h"
#include "table/play.h"
#include "table/rules.h"
#include "table/table_cards.h"
#include "table/table_pile.h"

namespace pesten {
namespace {

// One move as it was made on the table, for telling whether a case's rule came into play.
struct Move {
  std::optional<Card> laid;   // none for a draw or a penalty taken
  Card top;                   // the stack's top before the move
  int force_colour = -1;      // before the move
  bool drawn_laid = false;    // the card laid was the one just drawn
  int held_after = 0;         // the moving seat's cards after the move
  bool could_answer = false;  // a penalty taken by a seat that holds a two or a joker
};

struct RuleCase {
  const char* what;
  const char* key;  // nullptr: the game's own rules
  int value;
  bool (*came_up)(const Move& m);
};

void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.what;
}

bool laid(const Move& m, int value) {
  return m.laid && m.laid->card_value == value;
}

const RuleCase kCases[] = {
    {"own rules", nullptr, 0, [](const Move& m) { return laid(m, kJack) || laid(m, 8); }},
    {"draw and play", "rule_draw_play", 1, [](const Move& m) { return m.drawn_laid; }},
    {"king plays again", "rule_king", 1, [](const Move& m) { return laid(m, kKing); }},
    {"jack on anything", "rule_jack_anything", 1,
     [](const Move& m) {
       return laid(m, kJack) && !card_matches(*m.laid, m.top, m.force_colour, HouseRules{});
     }},
    {"stacking same kind", "rule_stacking", 1, [](const Move& m) { return m.could_answer; }},
    {"no stacking", "rule_stacking", 2, [](const Move& m) { return m.could_answer; }},
    {"finish on special", "rule_finish_special", 1,
     [](const Move& m) { return m.laid && m.held_after == 0 && is_special(*m.laid); }},
    {"last card call", "rule_last_card", 1,
     [](const Move& m) { return m.laid && m.held_after == 1; }},
};

std::vector<int> indexes(const std::vector<Card>& cards) {
  std::vector<int> out;
  for (const Card& c : cards) out.push_back(deck_index(c));
  return out;
}

std::vector<Card> pile(const Gameplay& t, int position) {
  std::vector<Card> out;
  for (int slot : get_cards(t, position)) out.push_back(t.cards[slot]);
  return out;
}

// The table's deal as a play-out holds it, nothing guessed.
World world_of(const Gameplay& t) {
  World w;
  w.turn() = t.turn();
  w.deck = pile(t, kDeck);
  w.under = pile(t, kStack);
  w.top = w.under.back();
  w.under.pop_back();
  for (int seat = 1; seat <= t.player_count; ++seat) w.hands[seat] = pile(t, hand_of(seat));
  return w;
}

void expect_same(const Gameplay& t, const World& w, const std::string& where) {
  EXPECT_EQ(w.current_player, t.current_player) << where;
  EXPECT_EQ(w.game_direction, t.game_direction) << where;
  EXPECT_EQ(w.grab_cards, t.grab_cards) << where;
  EXPECT_EQ(w.force_colour, t.force_colour) << where;
  EXPECT_EQ(deck_index(w.top), deck_index(stack_top(t))) << where;
  std::vector<int> under = indexes(pile(t, kStack));
  under.pop_back();
  EXPECT_EQ(indexes(w.under), under) << where;
  EXPECT_EQ(indexes(w.deck), indexes(pile(t, kDeck))) << where;
  // Seat 1's hand is kept sorted on the table; only what each hand holds counts.
  for (int seat = 1; seat <= t.player_count; ++seat) {
    std::vector<int> table_hand = indexes(pile(t, hand_of(seat)));
    std::vector<int> world_hand = indexes(w.hands[seat]);
    std::sort(table_hand.begin(), table_hand.end());
    std::sort(world_hand.begin(), world_hand.end());
    EXPECT_EQ(world_hand, table_hand) << where << ", seat " << seat;
  }
}

class PlayoutFollowsTable : public testing::TableTest,
                            public ::testing::WithParamInterface<RuleCase> {
 protected:
  // A shuffled deck dealt to `players` seats of five cards, one card turned on the stack.
  Gameplay& deal(std::uint64_t seed, int players) {
    Random random(seed);
    std::vector<Card> deck = build_deck();
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i)
      std::swap(deck[i], deck[random.below(i + 1)]);
    std::vector<std::vector<Card>> piles(2 + players);
    for (std::size_t i = 0; i < deck.size(); ++i) {
      const int n = static_cast<int>(i);
      const int position = n < 5 * players    ? hand_of(1 + n % players)
                           : n == 5 * players ? kStack
                                              : kDeck;
      deck[i].card_position = position;
      piles[position].push_back(deck[i]);
    }
    Gameplay& t = place(piles, players, 1 + static_cast<int>(seed % players));
    // Set on the table: at the easy level a computer seat sometimes forgets its call, which
    // the play-outs, made for the hard level, never do.
    t.ai_level = kHardLevel;
    return t;
  }

  // The seat to move lays table slot `slot`, which is hands[seat][index] in the world. Seat 1
  // calls and names a suit on the chooser; a computer seat's suit is the table's to draw, or
  // `suit` where it is given.
  void lay(World& w, int slot, int index, int move, int suit, PlayoutRandom& r) {
    Gameplay& t = table();
    const int seat = t.current_player;
    if (seat == 1 && t.rules.rule_last_card && card_count(t, hand_of(1)) == 2)
      seat1_call_last_card(g());
    const bool jack = t.cards[slot].card_value == kJack;
    if (lay_card(g(), slot) == AfterLay::chooses_suit) {
      static constexpr Key kDigits[] = {Key::digit_1, Key::digit_2, Key::digit_3, Key::digit_4};
      t.message_timeout = 0;  // the chooser shows once the message is gone
      tg.key(kDigits[move % 4]);
      seat1_choose_suit(g());
      g().input.begin_frame();
    } else if (jack && suit >= 0) {
      // The suit the normal level names once its jack has left the hand.
      EXPECT_EQ(normal_level().choose_suit(seat_view(t, seat)), suit) << "move " << move;
      t.force_colour = suit;
    }
    playout_lay(w, index, t.force_colour, r);
  }

  // Plays the deal on the table with the easy level's moves, or the normal level's, and makes
  // each in the world too; each move made goes to `moves`, up to the end of the deal or a deck
  // that the stack would refill at random.
  void play(std::uint64_t seed, int players, const HouseRules& rules, bool normal,
            std::vector<Move>& moves) {
    Gameplay& t = deal(seed, players);
    t.rules = rules;
    World w = world_of(t);
    PlayoutRandom r(seed);
    for (int move = 0; move < 300 && !hand_emptied(t); ++move) {
      if (card_count(t, kDeck) <= t.grab_cards) break;
      const int seat = t.current_player;
      const std::string where = "deal " + std::to_string(seed) + ", move " + std::to_string(move);
      Move m;
      m.top = stack_top(t);
      m.force_colour = t.force_colour;
      int slot = preferred_card(t, seat);
      int index = easy_card(w);
      int suit = -1;
      if (normal) {
        // The hands hold the same cards (checked after every move); the order is the table's.
        for (int s = 1; s <= players; ++s) w.hands[s] = pile(t, hand_of(s));
        const int i = normal_level().choose_card(seat_view(t, seat));
        slot = i == -1 ? -1 : get_cards(t, hand_of(seat))[i];
        index = normal_card(w, suit);
        if (slot != -1 && index != -1) {
          ASSERT_EQ(deck_index(w.hands[seat][index]), deck_index(t.cards[slot])) << where;
        }
      }
      ASSERT_EQ(index == -1, slot == -1) << where;
      if (slot == -1 && t.grab_cards > 0) {
        const std::vector<Card> hand = pile(t, hand_of(seat));
        m.could_answer = std::any_of(hand.begin(), hand.end(), [](const Card& c) {
          return c.card_value == 2 || c.card_value == kJoker;
        });
        start_taking_penalty(g());
        while (t.grabbing_cards) take_penalty_card(g());
        playout_take_penalty(w, r);
      } else if (slot == -1) {
        draw_one(g());
        const bool stays = playout_draw(w, r);
        ASSERT_EQ(stays, t.drawn_card != -1) << where;
        if (stays) {
          slot = drawn_slot(t);
          index = static_cast<int>(w.hands[seat].size()) - 1;
          m.drawn_laid = true;
          if (normal) {
            const int i = normal_level().choose_card(seat_view(t, seat));
            ASSERT_NE(i, -1) << where;
            EXPECT_EQ(get_cards(t, hand_of(seat))[i], slot) << where;
          }
        }
      } else if (!normal) {
        // The same card but for the order of the hand: find the table's card in the world.
        const std::vector<Card>& hand = w.hands[seat];
        EXPECT_EQ(hand[index].card_value, t.cards[slot].card_value) << where;
        const int k = deck_index(t.cards[slot]);
        index = static_cast<int>(std::find_if(hand.begin(), hand.end(),
                                              [k](const Card& c) { return deck_index(c) == k; }) -
                                 hand.begin());
      }
      if (slot != -1) {
        m.laid = t.cards[slot];
        // A drawn card laid at once names the suit held most, as the normal level would.
        if (normal && m.drawn_laid) suit = suit_held_most(w.hands[seat], index);
        lay(w, slot, index, move, normal ? suit : -1, r);
      }
      m.held_after = card_count(t, hand_of(seat));
      moves.push_back(m);
      expect_same(t, w, where);
      if (HasFailure()) return;
    }
  }

  // Each case's deals, played by `normal`'s policy: how often its rule came up.
  int play_deals(const RuleCase& c, bool normal) {
    HouseRules rules;
    if (c.key) {
      EXPECT_TRUE(set_rule(rules, c.key, c.value));
    }
    int came_up = 0;
    for (std::uint64_t seed = 1; seed <= 40 && !HasFailure(); ++seed) {
      std::vector<Move> moves;
      play(seed, 2 + static_cast<int>(seed % 4), rules, normal, moves);
      came_up += static_cast<int>(std::count_if(moves.begin(), moves.end(), c.came_up));
    }
    return came_up;
  }
};

TEST_P(PlayoutFollowsTable, CardForCard) {
  // A case whose rule never mattered would prove nothing.
  EXPECT_GT(play_deals(GetParam(), false), 0)
      << "no deal brought " << GetParam().what << " into play";
}

TEST_P(PlayoutFollowsTable, NormalCardIsTheNormalLevels) {
  EXPECT_GT(play_deals(GetParam(), true), 0)
      << "no deal brought " << GetParam().what << " into play";
}

INSTANTIATE_TEST_SUITE_P(Rules, PlayoutFollowsTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testing::test_name(info.param.what); });

}  // namespace
}  // namespace pesten
