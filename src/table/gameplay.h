// SPDX-License-Identifier: GPL-3.0-or-later
// The card table of one deal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "core/translate.h"
#include "table/shown.h"
#include "table/table_turn.h"

namespace pesten {

class Game;
class Plan;

// The suit sign's suit code (a joker's stands for all four), or none.
inline constexpr int kNoSign = -1;
struct HeldSigns {
  bool on = false;
  int suit = kNoSign;
  Words banner;  // none when empty
  double opacity = 0;
  bool message = false;  // the banner is the message, which hides the suit chooser
};

// A deal's table: the turn, which the seats' views and the savegame share, and the rest.
struct Gameplay : TableTurn {
  std::vector<Card> cards;
  int game_start = 1;
  int game_cards = 5;
  std::array<std::string, 6> player_name{};
  double turn_time = 0;
  int grabbing_cards = 0;
  int move_card_id = -1;
  int move_card_op = -1;
  double move_card_perc = 0;
  // Where a laid card stood in its hand the frame before it flew: its index, the hand's size
  // then, and how far it was lifted (x CH). Not saved: a resumed flight starts at the hand's end.
  int move_card_index = -1;
  int move_card_held = 0;
  double move_card_lift = 0;
  // Frames that seat 1 has waited with no card it may lay, up to kDeckGlowEnd; not saved.
  double deck_wait = 0;
  int shuffle_cards = 0;
  double shuffle_perc = 0;
  int choose_colour = 0;
  int end_game = 0;
  int cheat = 0;
  std::string message_text;  // as it was said
  Words message_words;       // the message as drawn, in the language in use
  double message_timeout = 0;
  // Frames the message has been up, counted while the table waits too (a shuffle, a sound),
  // so that it fades in whatever holds the countdown.
  double message_age = 0;
  // Moves begun in the deal (a card laid, a draw, a pass, a penalty taken up, a suit named),
  // and their count when the message was made: it speaks of the turn that move left, and ends
  // with the next one.
  int moves = 0;
  int message_moves = 0;
  // What the suit sign and the banner showed when a laid card left its hand: they show it
  // until the card lands.
  HeldSigns held_signs;
  // A card just drawn that may still be laid, by its deck index (slots move when the hand
  // is sorted or the deck recycled); -1 when none.
  int drawn_card = -1;
  // Seat 1 has called "Last card!" and has yet to lay its card.
  int last_card_called = 0;
  // The seat that forgot its call, caught once the turn has passed on; 0 when none.
  int forgot_seat = 0;
  // The seat that owes cards for a call, and how many it still takes.
  int owing_seat = 0;
  int owed_cards = 0;
  // How often the deck was refilled from the stack with every deck in play.
  int bound_recycles = 0;
  // How the computer seats choose (0 easy, 1 normal, 2 hard), fixed when the deal starts.
  int ai_level = 0;
  // The seed of the deal's first shuffle, which names the deal; unknown for a deal resumed
  // from a savegame that did not keep it.
  std::optional<std::uint64_t> deal_number;
  int first_player = 1;  // the seat that had the first turn
  // The keyboard's focus: a card of seat 1's hand by hand index, and a rectangle of the suit
  // chooser (0..3, left to right).
  int focus_card = 0;
  int focus_suit = 0;
  // What the seats showed by drawing, and the cards each seat has laid, by seat; neither is
  // saved, so a resumed deal starts them afresh.
  std::vector<Shown> shown;
  std::array<int, 7> laid_by{};
  // The computer level's search under way for the seat to move, thought in slices.
  std::shared_ptr<Plan> plan;
};

Gameplay& create_gameplay(Game& g);
void gameplay_step(Game& g);
void gameplay_draw(Game& g);
void gameplay_key_table(Game& g);  // W, S, R, L (desktop only)
// Left and Right move the keyboard's focus over seat 1's hand or the suit chooser.
void gameplay_key_focus(Game& g);
void message_create(Game& g, Words words);
void message_create(Game& g, const char* msgid);  // a marked text

}  // namespace pesten
