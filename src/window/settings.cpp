#include "window/settings.h"

#include <cmath>

#include "core/game.h"
#include "window/window.h"

namespace pesten {
namespace {

constexpr const char* kSection = "settings";

// A design is saved as 0..4, or -1 for a random one every deal.
int saved_design(int shown, int random) {
  return random ? -1 : shown;
}

bool is_design(double v) {
  return v == std::floor(v) && v >= 0 && v <= 4;
}

}  // namespace

void save_background(Game& g) {
  g.ini.open();
  g.ini.write_real(kSection, "background",
                   saved_design(g.window->background, g.window->background_random));
  g.ini.close();
}

void save_deck(Game& g) {
  g.ini.open();
  g.ini.write_real(kSection, "deck", saved_design(g.window->current_deck, g.window->deck_random));
  g.ini.close();
}

void save_name(Game& g) {
  g.ini.open();
  g.ini.write_string(kSection, "name", g.window->player_name);
  g.ini.close();
}

void load_background(Game& g) {
  g.ini.open();
  const double value = g.ini.read_real(kSection, "background", 0);
  g.random.reseed();
  Window& w = *g.window;
  if (value == -1) {
    w.background_random = 1;
    // Four starts in five switch away from background 0, so all five are equally likely.
    if (g.random.real(0, 5) > 1) random_background(g);
  } else if (is_design(value)) {
    w.background_switch = static_cast<int>(value);
  }
}

void load_deck(Game& g) {
  g.ini.open();
  const double value = g.ini.read_real(kSection, "deck", 0);
  Window& w = *g.window;
  // A design outside 0..4 would index no back image: keep design 0.
  if (is_design(value)) w.current_deck = static_cast<int>(value);
  g.random.reseed();
  if (value == -1) {
    w.current_deck = 0;
    w.deck_random = 1;
    if (g.random.real(0, 5) > 1) random_deck(g);
  }
}

void load_name(Game& g) {
  g.ini.open();
  g.window->player_name = g.ini.read_string(kSection, "name", "You");
}

}  // namespace pesten
