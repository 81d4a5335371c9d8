// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu screen: the main menu, the match and settings pages and the in-game menu.
#pragma once

#include <string>
#include <vector>

#include "core/dialog.h"

namespace pesten {

class Game;

// A falling card of the menu's decoration.
struct MenuCard {
  int card_colour = 0;
  int card_value = 1;
  int column = 0;     // 0 left, 1 right
  double height = 0;  // vertical place in menu units; drawn at y = height * S
  int face_tilt = 0;  // degrees, -10..9
  int back_tilt = 0;
};

struct Menu {
  int menu_id = 0;
  int menu_goto_id = 0;
  double menu_fade_in_perc = 0;
  double menu_fade_out_perc = 0;
  double time = 0;
  int in_game = 0;
  DialogHandle dialog_name = kNoDialog;
  double zub1_scale = 0, zub2_scale = 0;
  std::vector<MenuCard> cards;
  int focus_code = 1;  // the keyboard's focus, a selection code
  int about_code = 0;  // the button last pressed on this page, whose line the page shows
  // A line over the page for a while, as the table's message banner ("Cannot save the game").
  std::string notice_text;
  double notice_timeout = 0;
};

// Creates the menu on the main page; a menu that is open is replaced, never doubled.
Menu& create_menu(Game& g);
void menu_begin_step(Game& g);
void menu_step(Game& g);
void menu_draw(Game& g);
void menu_dialog_result(Game& g, const DialogResult& result);
// Shows `text` over the open menu's page, replacing a notice still showing.
void menu_notice(Game& g, const std::string& text);
// Opens the main menu at the end of a match. A menu that is already open (the in-game menu
// over the score board) becomes the main menu, so there is never a second one.
Menu& open_main_menu(Game& g);
// The in-game menu over the table (Backspace): its page opens at once.
Menu& open_in_game_menu(Game& g);
// The settings charm: the background (page 4) or card back (page 6) choice. An open menu
// switches to that page at once; otherwise a menu over the match is opened on it.
void menu_background(Game& g);
void menu_deck(Game& g);

}  // namespace pesten
