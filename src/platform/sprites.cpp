// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sprites.h"

namespace pesten {
namespace {

// Gives each sprite its file name, frame count and origin from one constant table, indexed by the
// integer value of its SpriteId. The rows must therefore stand in the order of the enum: two
// swapped rows still compile, but each id then gets the other's picture. A new sprite needs its
// enum value and its row at the same position.
constexpr SpriteInfo kSprites[] = {
    {"jack", 6, 0.5, 0.5},
    {"queen", 6, 0.5, 0.5},
    {"king", 6, 0.5, 0.5},
    {"joker", 4, 0.5, 0.5},
    {"arrow", 1, 0.5, 0.5},
    {"help", 1, 0.5, 0.5},
    {"button", 1, 0.5, 0.5},
    {"zub", 2, 0.5, 0.5},  // the title word's two halves
    {"badge", 1, 0.5, 0.5},
    {"win_left", 1, 0.5, 0.5},
    {"win_right", 1, 0.5, 0.5},
    {"lose_left", 1, 0.5, 0.5},
    {"lose_right", 1, 0.5, 0.5},
    {"neutral", 1, 0.5, 0.5},
    {"menu_play", 1, 0.5, 0.5},
    {"menu_settings", 1, 0.5, 0.5},
    {"menu_help", 1, 0.5, 0.5},
    {"menu_quick_game", 1, 0.5, 0.5},
    {"menu_elimination", 1, 0.5, 0.5},
    {"menu_custom_game", 1, 0.5, 0.5},
    {"menu_rounds", 1, 0.5, 0.5},
    {"menu_players", 1, 0.5, 0.5},
    {"menu_start", 1, 0.5, 0.5},
    {"menu_backgrounds", 1, 0.5, 0.5},
    {"menu_card_backs", 1, 0.5, 0.5},
    {"menu_name", 1, 0.5, 0.5},
    {"menu_end_game", 1, 0.5, 0.5},
    // Tiles: drawn from their top-left corner.
    {"background_table_0", 1, 0, 0},
    {"background_table_1", 1, 0, 0},
    {"background_table_2", 1, 0, 0},
    {"background_table_3", 1, 0, 0},
    {"background_table_4", 1, 0, 0},
    {"background_back_texture", 1, 0, 0},
    {"menu_play_nl", 1, 0.5, 0.5},
    {"menu_settings_nl", 1, 0.5, 0.5},
    {"menu_help_nl", 1, 0.5, 0.5},
    {"menu_quick_game_nl", 1, 0.5, 0.5},
    {"menu_elimination_nl", 1, 0.5, 0.5},
    {"menu_custom_game_nl", 1, 0.5, 0.5},
    {"menu_rounds_nl", 1, 0.5, 0.5},
    {"menu_players_nl", 1, 0.5, 0.5},
    {"menu_backgrounds_nl", 1, 0.5, 0.5},
    {"menu_card_backs_nl", 1, 0.5, 0.5},
    {"menu_name_nl", 1, 0.5, 0.5},
    {"win_left_nl", 1, 0.5, 0.5},
    {"win_right_nl", 1, 0.5, 0.5},
    {"lose_left_nl", 1, 0.5, 0.5},
    {"lose_right_nl", 1, 0.5, 0.5},
};
// Stops the build when a sprite is added to the enum without a row, or the reverse. It compares
// counts only, not the order.
static_assert(sizeof kSprites / sizeof kSprites[0] == static_cast<int>(SpriteId::count),
              "one entry per sprite");

}  // namespace

// The reference is to static data and stays valid for the whole run. SpriteId::count is one past
// the last row and must not be passed.
const SpriteInfo& sprite_info(SpriteId s) {
  return kSprites[static_cast<int>(s)];
}

}  // namespace pesten
