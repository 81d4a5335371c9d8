// SPDX-License-Identifier: GPL-3.0-or-later
// When the game says nothing changes before input, a window's loop sleeps and counts the
// frames it slept as run: the game must then be exactly as if they had run.
#include "frame/frame_rest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rest.h"
#include "help/help.h"
#include "run/state_json.h"
#include "support/still_table.h"
#include "support/test_game.h"
#include "table/gameplay.h"
#include "table/step_gates.h"
#include "table/table_cards.h"
#include "table/table_pile.h"
#include "table/table_timing.h"
#include "window/window.h"

namespace pesten::testing {
namespace {

// The calls of a frame as text: what was drawn, where and how.
std::string described(const std::vector<DrawCall>& calls) {
  std::string out;
  for (const DrawCall& c : calls) {
    out += c.name + " " + c.text;
    for (double a : c.args) out += " " + std::to_string(a);
    for (double a : c.transform) out += " " + std::to_string(a);
    out += " " + std::to_string(c.alpha) + " " + std::to_string(c.target) + "\n";
  }
  return out;
}

// A resumed deal with seat 1 to play, run until it says it stands still.
std::unique_ptr<TestGame> still_table() {
  auto t = std::make_unique<TestGame>(960, 540);
  t->write_ini(still_table_ini());
  init(t->game);
  for (int f = 0; f < 600 && frames_until_change(t->game) != kUntilInput; ++f) t->frame();
  return t;
}

TEST(FrameRest, AStillTableIsAsAfterTheFramesItSleptThrough) {
  std::unique_ptr<TestGame> ran = still_table(), slept = still_table();
  ASSERT_EQ(frames_until_change(ran->game), kUntilInput) << "the resumed deal never settles";
  ran->frames(90);
  skip_quiet_frames(slept->game, 90);
  EXPECT_EQ(dump_state(ran->game), dump_state(slept->game));
  // The next frame, on the pointer's press of a card, draws the same.
  for (TestGame* t : {ran.get(), slept.get()}) {
    const auto [x, y] = hand_card_centre(t->game, 2);
    t->press(x, y);
    t->frame();
  }
  EXPECT_EQ(dump_state(ran->game), dump_state(slept->game));
  EXPECT_EQ(described(ran->draw.calls), described(slept->draw.calls));
}

// Whatever moves, sounds, counts down or waits on held input keeps the frames coming.
TEST(FrameRest, AnythingUnderWayKeepsTheFramesComing) {
  struct Case {
    const char* what;
    std::function<void(TestGame&)> make;
  } cases[] = {
      {"a message counting down", [](TestGame& t) { message_create(t.game, "Hello"); }},
      {"a card sound", [](TestGame& t) { t.game.audio.play(SoundId::take_card_1); }},
      {"a refusal's sound", [](TestGame& t) { t.game.audio.play(SoundId::wrong); }},
      {"a press held", [](TestGame& t) { t.game.input.held = true; }},
      {"a key held",
       [](TestGame& t) { t.game.input.key_held[static_cast<int>(Key::left)] = true; }},
      {"a background fading in", [](TestGame& t) { t.game.window->background_switch = 2; }},
      {"a card back fading in", [](TestGame& t) { t.game.window->current_deck_switch = 3; }},
      {"the rules screen", [](TestGame& t) { create_help(t.game); }},
      {"fireworks",
       [](TestGame& t) {
         t.fireworks.firework(100, 100, {255, 0, 0});
       }},
      {"the name dialog", [](TestGame& t) { t.dialog.open("Name", "You"); }},
      {"the settings pane", [](TestGame& t) { t.game.layers.settings.open = true; }},
      {"a computer seat's turn", [](TestGame& t) { t.game.gameplay->current_player = 2; }},
      {"a card in flight",
       [](TestGame& t) {
         t.game.gameplay->move_card_id = 0;
         t.game.gameplay->move_card_perc = 50;
       }},
      {"a landed card", [](TestGame& t) { t.game.gameplay->move_card_id = 0; }},
      {"the deck being shuffled", [](TestGame& t) { t.game.gameplay->shuffle_cards = 1; }},
      {"the in-game menu",
       [](TestGame& t) {
         t.key(Key::backspace);
         t.frame();
       }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<TestGame> t = still_table();
    ASSERT_EQ(frames_until_change(t->game), kUntilInput);
    c.make(*t);
    EXPECT_EQ(frames_until_change(t->game), 0) << c.what;
  }
}

// Seat 1 left with nothing it may lay: the deck's glow fades in and pulses frame by frame, then
// stays lit and the table stands still again.
TEST(FrameRest, TheDecksGlowRunsItsFramesThenRests) {
  std::unique_ptr<TestGame> t = still_table();
  Gameplay& p = *t->game.gameplay;
  const Card& top = p.cards[card_top(p, kStack, false)];
  const int suit = (top.card_colour + 1) % 4, value = top.card_value == 3 ? 4 : 3;
  for (int slot : get_cards(p, hand_of(1))) {
    p.cards[slot].card_colour = suit;
    p.cards[slot].card_value = value;
  }
  p.force_colour = -1;
  ASSERT_TRUE(seat1_has_no_card_to_lay(t->game));
  EXPECT_EQ(frames_until_change(t->game), 0);
  t->frames(static_cast<int>(kDeckGlowEnd) + 5);
  EXPECT_EQ(frames_until_change(t->game), kUntilInput);
}

}  // namespace
}  // namespace pesten::testing
