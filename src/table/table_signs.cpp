// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/table_signs.h"

#include <algorithm>
#include <string>

#include "table/step_gates.h"
#include "table/table_pile.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

int live_suit(const Gameplay& t) {
  if (t.force_colour != -1) return t.force_colour;
  if (card_count(t, kStack) == 0) return kNoSign;
  return t.cards[card_top(t, kStack, false)].card_colour;
}

// The message fades in over its first frames, counted by its age or by its countdown, and out
// over its countdown's last.
double message_strength(const Gameplay& t) {
  const double in = std::max(t.message_age, kMessageFrames - t.message_timeout) / kMessageFade;
  return std::clamp(std::min(in, t.message_timeout / kMessageFade), 0.0, 1.0);
}

bool message_up(const Gameplay& t) {
  if (!message_showing(t)) return false;
  // The chooser waits for the message to go: the message stays as long.
  return t.moves == t.message_moves || seat1_choosing_suit(t);
}

}  // namespace

int sign_suit(const Gameplay& t) {
  return t.held_signs.on ? t.held_signs.suit : live_suit(t);
}

Words penalty_words(const Gameplay& t) {
  const auto n = static_cast<unsigned long>(t.grab_cards);
  const std::string count = std::to_string(t.grab_cards);
  if (t.current_player == 1)
    return [n, count] { return fill(trn("You draw {1} card", "You draw {1} cards", n), {count}); };
  const std::string name = t.player_name[t.current_player - 1];
  return [n, count, name] {
    // TRANSLATORS: {1} is a computer seat's name, {2} the number of cards.
    return fill(trn("{1} draws {2} card", "{1} draws {2} cards", n), {shown_name(name), count});
  };
}

TableBanner table_banner(const Gameplay& t) {
  if (t.held_signs.on) return {t.held_signs.banner, t.held_signs.opacity, t.held_signs.message};
  if (message_up(t)) {
    const Words words =
        t.message_words ? t.message_words : [text = t.message_text] { return text; };
    return {words, message_strength(t), true};
  }
  if (t.grab_cards > 0) return {penalty_words(t), 1, false};
  return {};
}

void hold_signs(Gameplay& t) {
  if (t.held_signs.on) return;
  const TableBanner b = table_banner(t);
  t.held_signs = {.on = true,
                  .suit = live_suit(t),
                  .banner = b.words,
                  .opacity = b.opacity,
                  .message = b.message};
}

void release_signs(Gameplay& t) {
  t.held_signs = {};
}

void begin_move(Gameplay& t) {
  ++t.moves;
}

}  // namespace pesten
