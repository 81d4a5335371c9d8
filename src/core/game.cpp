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

}  // namespace pesten
