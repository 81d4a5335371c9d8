#include "window/settings.h"

#include <cmath>
#include <iterator>
#include <string>
#include <variant>

#include "core/game.h"
#include "table/save_report.h"
#include "window/player_name.h"
#include "window/window.h"

namespace pesten {
namespace {

constexpr const char* kSection = "settings";

// A design 0..4, saved as that or as -1 for a random one every deal. A missing or unreadable
// key reads as design 0; any other number keeps the design the window starts with, since it
// would index no image.
struct Design {
  int Window::*shown;
  int Window::*random;
  // Where a saved design goes at start.
  void (*start_with)(Window&, int design);
  void (*pick_random)(Game&);
};

// A text, read as it was saved; `cut` (if any) bounds what a damaged file can hand in.
struct Text {
  std::string Window::*field;
  const char* def;
  std::string (*cut)(const std::string&) = nullptr;
};

struct SettingKey {
  Setting setting;
  const char* name;
  std::variant<Design, Text> value;
};

constexpr SettingKey kKeys[] = {
    // The background fades in from design 0.
    {Setting::background, "background",
     Design{&Window::background, &Window::background_random,
            [](Window& w, int d) { w.background_switch = d; }, random_background}},
    // The card back is in place at once.
    {Setting::deck, "deck",
     Design{&Window::current_deck, &Window::deck_random,
            [](Window& w, int d) { w.current_deck = d; }, random_deck}},
    {Setting::name, "name", Text{&Window::player_name, "You", cut_name}},
};

constexpr bool keys_in_order() {
  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    if (kKeys[i].setting != static_cast<Setting>(i)) return false;
  return true;
}
static_assert(keys_in_order(), "kKeys is indexed by Setting");

bool is_design(double v) {
  return v == std::floor(v) && v >= 0 && v <= 4;
}

void load(Game& g, const SettingKey& k) {
  g.ini.open();
  Window& w = *g.window;
  if (const Text* t = std::get_if<Text>(&k.value)) {
    w.*t->field = g.ini.read_string(kSection, k.name, t->def);
    if (t->cut) w.*t->field = t->cut(w.*t->field);
    return;
  }
  const Design& d = std::get<Design>(k.value);
  const double value = g.ini.read_real(kSection, k.name, 0);
  g.random.reseed();
  if (value == -1) {
    w.*d.random = 1;
    // Four starts in five switch away from design 0, so all five are equally likely.
    if (g.random.real(0, 5) > 1) d.pick_random(g);
  } else if (is_design(value)) {
    d.start_with(w, static_cast<int>(value));
  }
}

}  // namespace

void save_setting(Game& g, Setting s) {
  const SettingKey& k = kKeys[static_cast<int>(s)];
  const Window& w = *g.window;
  g.ini.open();
  if (const Text* t = std::get_if<Text>(&k.value)) {
    g.ini.write_string(kSection, k.name, w.*t->field);
  } else {
    const Design& d = std::get<Design>(k.value);
    g.ini.write_real(kSection, k.name, w.*d.random ? -1 : w.*d.shown);
  }
  close_and_report(g);
}

void load_settings(Game& g) {
  for (const SettingKey& k : kKeys) load(g, k);
}

}  // namespace pesten
