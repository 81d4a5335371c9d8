// SPDX-License-Identifier: GPL-3.0-or-later
// The running game: the platform's services and the live objects, one slot per kind.
//
// At most one object of each kind is alive. Code reaches "the" object of a kind through its
// slot (g.gameplay->cards) and asks whether one exists by testing the slot. Creating an
// object (create_menu(g) and the like) runs its create handler at once; destroying one
// clears its slot at once, while the object itself lives on until the end of the frame, so a
// handler may destroy its own object and return safely.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/audio.h"
#include "core/dialog.h"
#include "core/draw.h"
#include "core/ini_store.h"
#include "core/input.h"
#include "core/key_focus.h"
#include "core/layers.h"
#include "core/particles.h"
#include "core/random.h"
#include "core/runtime.h"

namespace pesten {

struct Window;
struct Menu;
struct Gamecontrol;
struct Gameplay;
struct ScoreBoard;
struct Help;

// The screens that lie over one another, from the bottom up.
enum class Screen { table, score_board, menu, help };

class Game {
 public:
  Game(Runtime& runtime, Draw& draw, Audio& audio, Random& random, Dialog& dialog,
       Particles& particles);
  ~Game();

  Runtime& runtime;
  Draw& draw;
  Audio& audio;
  Random& random;
  Dialog& dialog;
  Particles& particles;
  InputState input;  // this frame's input
  KeyFocus key_focus;
  IniStore ini;  // game.ini in the data directory
  // The platform's own layers over the game (store app bar and settings pane, ads banner).
  PlatformLayers layers;

  std::shared_ptr<Window> window;
  std::shared_ptr<Menu> menu;
  std::shared_ptr<Gamecontrol> gamecontrol;
  std::shared_ptr<Gameplay> gameplay;
  std::shared_ptr<ScoreBoard> score_board;
  std::shared_ptr<Help> help;

  // Frames run since start.
  long frame = 0;
  // Run after every save of the deal; --simulate checks there that the saved text reads back
  // as the table's deal.
  std::function<void(const Game&)> after_save;

  // Clears the slot now; the object is freed at the end of the frame.
  template <class T>
  void destroy(std::shared_ptr<T>& slot) {
    if (slot) graveyard_.push_back(std::shared_ptr<void>(std::move(slot)));
  }
  void free_destroyed() { graveyard_.clear(); }
  // The match's objects: its controller, the table and the score board.
  void destroy_match_objects();
  // Every object but the window: the match's, the menu and the rules screen.
  void destroy_all_but_window();

 private:
  std::vector<std::shared_ptr<void>> graveyard_;
};

// Whether a screen over `s` holds it still: the rules screen holds every screen beneath it,
// and a menu holds the table too (the score board goes on under the in-game menu).
bool overlay_holds(const Game& g, Screen s);

}  // namespace pesten
