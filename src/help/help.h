// The rules screen: eight pages over a half-dark veil.
#pragma once

namespace pesten {

class Game;

struct Help {
  double time = 0;
  int page = 1;
};

Help& create_help(Game& g);
void help_step(Game& g);
void help_draw(Game& g);
void help_key_backspace(Game& g);

}  // namespace pesten
