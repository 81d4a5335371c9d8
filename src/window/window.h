// SPDX-License-Identifier: GPL-3.0-or-later
// The settings object: alive for the whole run. Holds the player's settings, the custom
// game's choices, the sound state and the images that depend on the window size.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/types.h"
#include "values/house_rules.h"
#include "values/match_limits.h"
#include "values/stats_record.h"
#include "window/card_art.h"

namespace pesten {

class Game;

// No saved position: the window opens where the system puts it.
inline constexpr int kNoPlace = -32768;
inline constexpr int kFarthestPlace = 32767;

struct Window {
  int background = 0;
  std::optional<int> background_switch;  // the background being faded in
  double background_switch_perc = 0;
  int background_random = 0;
  int deck_random = 0;
  int current_deck = 0;
  std::optional<int> current_deck_switch;  // the card back being faded in
  double current_deck_switch_perc = 0;
  int game_rounds = kCustomRoundsDefault;
  int game_players = kCustomPlayersDefault;
  int audio_muted = 0;
  std::string player_name = "You";
  HouseRules house_rules;  // for the next deal
  Stats stats;             // as in game.ini
  int ai_level = 0;        // the computer seats' level for the next deal: 0 easy, 1 normal, 2 hard
  int hints = 0;           // 1: seat 1's unplayable cards are dimmed and refusals explained
  int four_colours = 0;    // 1: clubs green and diamonds blue
  int speed = 0;           // the pace: 0 normal, 1 relaxed, 2 fast
  // The desktop window's place as the last run left it: its position and size while neither
  // maximised nor fullscreen (kNoPlace and 0 for none saved), and 0 normal, 1 maximised,
  // 2 fullscreen. Read before the window opens, written once as the run ends.
  int place_x = kNoPlace, place_y = kNoPlace, place_w = 0, place_h = 0, place_state = 0;
  int language = 0;         // 0: as the environment asks, else 1 + its place in kLanguages
  int english_letters = 0;  // 1: the faces keep J, Q, K and A in every language
  std::array<std::optional<int>, 3> ab_element{};  // app bar buttons: sound, help, home
  std::array<ImageId, 5> sprite_deck{kNoImage, kNoImage, kNoImage, kNoImage, kNoImage};
  ImageId sprite_cards = kNoImage;  // the card atlas
  CardArt card_art;                 // how far the backs and the atlas are drawn
};

Window& create_window(Game& g);
void window_begin_step(Game& g);  // the size poll
void window_step(Game& g);
void window_draw(Game& g);
void window_keys(Game& g);  // F1, F3, F4, F5 held, F11, M (desktop only)

// Normalises window.player_name in place (filter_name).
void filter_name(Game& g);

void random_background(Game& g);
void random_deck(Game& g);

// Sizes the view to the window and drops the images that depend on its size.
void resize_window(Game& g);
// The same for a size the window now has (the resized event, the size poll): the images are
// made again, but with the old pixels where the shorter side, on which they depend, stays.
void resize_window_keeping_art(Game& g);

}  // namespace pesten
