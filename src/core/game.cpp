// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

namespace pesten {

Game::Game(Runtime& runtime_, Draw& draw_, Audio& audio_, Random& random_, Dialog& dialog_,
           Particles& particles_)
    : runtime(runtime_),
      draw(draw_),
      audio(audio_),
      random(random_),
      dialog(dialog_),
      particles(particles_),
      ini(runtime_.data_dir() + "/game.ini") {}

Game::~Game() = default;

// The objects hold plain data and are freed together at the end of the frame, so the order
// they are destroyed in shows nowhere.
void Game::destroy_match_objects() {
  destroy(gamecontrol);
  destroy(gameplay);
  destroy(score_board);
}

void Game::destroy_all_but_window() {
  destroy_match_objects();
  destroy(menu);
  destroy(help);
}

bool overlay_holds(const Game& g, Screen s) {
  if (g.help) return s != Screen::help;
  return g.menu && s == Screen::table;
}

}  // namespace pesten
