// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/settings.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

#include "core/game.h"
#include "core/language.h"
#include "core/pace.h"
#include "core/text.h"
#include "core/translate.h"
#include "table/save_report.h"
#include "values/levels.h"
#include "values/player_name.h"
#include "window/card_draw.h"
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

// A whole number in lo..hi; missing, unreadable or out of range it reads as lo.
struct Whole {
  int Window::*field;
  int lo, hi;
};

// A switch, saved as 1 on or 0 off, while the field holds 1 for off. Only a saved 0 turns it
// off: a missing or damaged key leaves it on.
struct OffFlag {
  int Window::*off;
};

// One of a few names, held as its place 0.. in `names`; missing or unknown it reads as 0.
struct Choice {
  Whole place;
  std::array<const char*, kMostMenuValues> names;
};

struct SettingKey {
  Setting setting;
  const char* name;
  std::variant<Design, Text, Whole, OffFlag, Choice> value;
  MenuColumn menu = {};
};

// Four colours change the faces, which are drawn into the atlas once.
constexpr MenuColumn kFourColours = {.label = N_("FOUR#COLOURS"),
                                     .value_names = {N_("OFF"), N_("ON")},
                                     .changed = [](Game& g) { drop_card_atlas(g); },
                                     .about = N_("Clubs and diamonds in colours of their own.")};

// Each language named in its own words; every text is drawn in the new one from the next frame.
constexpr MenuColumn kLanguage = {
    .label = N_("LANGUAGE"),
    .value_names = {N_("AUTOMATIC"), kLanguages[0].name, kLanguages[1].name},
    .own_page = true,
    .changed = apply_language,
    .about = N_("The language of the game's words.")};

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
    {Setting::ai_level,
     "ai_level",
     Whole{&Window::ai_level, kEasyLevel, kLevelCount - 1},
     {.label = N_("COMPUTER#LEVEL"),
      .value_names = {N_("EASY"), N_("NORMAL"), N_("HARD")},
      .own_page = true,
      .about = N_("How well the computer players play.")}},
    {Setting::hints,
     "hints",
     Whole{&Window::hints, 0, 1},
     {.label = N_("PLAYING#HINTS"),
      .value_names = {N_("OFF"), N_("ON")},
      .about = N_("Shows which of your cards may be laid.")}},
    {Setting::four_colours, "four_colours", Whole{&Window::four_colours, 0, 1}, kFourColours},
    {Setting::speed,
     "speed",
     Whole{&Window::speed, 0, kMostPace},
     {.label = N_("PACE OF#PLAY"),
      .value_names = {N_("NORMAL"), N_("RELAXED"), N_("FAST")},
      .about = N_("How quickly the computers move and cards fly.")}},
    {Setting::sound, "sound", OffFlag{&Window::audio_muted}},
    {Setting::window_x, "window_x", Whole{&Window::place_x, kNoPlace, kFarthestPlace}},
    {Setting::window_y, "window_y", Whole{&Window::place_y, kNoPlace, kFarthestPlace}},
    {Setting::window_width, "window_width", Whole{&Window::place_w, 0, kFarthestPlace}},
    {Setting::window_height, "window_height", Whole{&Window::place_h, 0, kFarthestPlace}},
    {Setting::window_state, "window_state", Whole{&Window::place_state, 0, 2}},
    {Setting::language, "language",
     Choice{{&Window::language, 0, 2}, {"auto", kLanguages[0].code, kLanguages[1].code}},
     kLanguage},
    // The faces are drawn again with the new letters before the next card is drawn.
    {Setting::english_letters, "english_letters", Whole{&Window::english_letters, 0, 1}},
};

constexpr Setting kPlaceKeys[] = {Setting::window_x, Setting::window_y, Setting::window_width,
                                  Setting::window_height, Setting::window_state};

// The setting's names are "auto" and the languages' codes, in their order.
constexpr bool language_names_in_order() {
  const Choice& c = std::get<Choice>(kKeys[static_cast<int>(Setting::language)].value);
  if (std::size(kLanguages) + 1 != c.names.size()) return false;
  for (std::size_t i = 0; i < std::size(kLanguages); ++i)
    if (std::string_view(c.names[i + 1]) != kLanguages[i].code) return false;
  return std::string_view(c.names[0]) == "auto";
}
static_assert(language_names_in_order(), "the language setting names every language");

// The range of a setting that a menu button steps through.
constexpr const Whole* stepped(const SettingKey& k) {
  if (const Choice* c = std::get_if<Choice>(&k.value)) return &c->place;
  return std::get_if<Whole>(&k.value);
}

constexpr bool keys_in_order() {
  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    if (kKeys[i].setting != static_cast<Setting>(i)) return false;
  return true;
}
static_assert(keys_in_order(), "kKeys is indexed by Setting");

// A menu button steps through a whole number and names each of its values.
constexpr bool menu_rows_named() {
  for (const SettingKey& k : kKeys) {
    if (!k.menu.label) continue;
    const Whole* n = stepped(k);
    if (!n || n->hi - n->lo >= kMostMenuValues) return false;
    for (int v = 0; v <= n->hi - n->lo; ++v)
      if (!k.menu.value_names[static_cast<std::size_t>(v)]) return false;
  }
  return true;
}
static_assert(menu_rows_named(), "a menu label goes on a whole number with a name per value");

constexpr std::size_t menu_row_count() {
  std::size_t n = 0;
  for (const SettingKey& k : kKeys) n += k.menu.label ? 1 : 0;
  return n;
}

constexpr auto kMenuSettings = [] {
  std::array<MenuSetting, menu_row_count()> rows{};
  std::size_t i = 0;
  for (const SettingKey& k : kKeys) {
    if (!k.menu.label) continue;
    const Whole& n = *stepped(k);
    rows[i++] = {k.setting, n.field, n.lo, n.hi, k.menu};
  }
  return rows;
}();

bool is_whole_in(double v, int most) {
  return v == std::floor(v) && v >= 0 && v <= most;
}

bool is_design(double v) {
  return is_whole_in(v, 4);
}

// A whole number of the table into `w`.
void read_whole(const IniStore& ini, Window& w, const Whole& n, const char* name) {
  const double v = ini.read_real(kSection, name, n.lo);
  w.*n.field = v == std::floor(v) && v >= n.lo && v <= n.hi ? static_cast<int>(v) : n.lo;
}

void load(Game& g, const SettingKey& k) {
  g.ini.open();
  Window& w = *g.window;
  if (const Text* t = std::get_if<Text>(&k.value)) {
    w.*t->field = g.ini.read_string(kSection, k.name, t->def);
    if (t->cut) w.*t->field = t->cut(w.*t->field);
    return;
  }
  if (const Whole* n = std::get_if<Whole>(&k.value)) {
    read_whole(g.ini, w, *n, k.name);
    return;
  }
  if (const OffFlag* f = std::get_if<OffFlag>(&k.value)) {
    w.*f->off = g.ini.read_real(kSection, k.name, 1) == 0 ? 1 : 0;
    return;
  }
  if (const Choice* c = std::get_if<Choice>(&k.value)) {
    const std::string name = g.ini.read_string(kSection, k.name, c->names[0]);
    w.*c->place.field = 0;
    for (std::size_t i = 0; i < c->names.size(); ++i)
      if (name == c->names[i]) w.*c->place.field = static_cast<int>(i);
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

// A house rule: a whole number in its range, else the game's own rule, 0.
void load_rule(Game& g, const RuleKey& k) {
  const double v = g.ini.read_real(kSection, k.key, 0);
  g.window->house_rules.*k.field = is_whole_in(v, k.most) ? static_cast<int>(v) : 0;
}

}  // namespace

bool save_house_rule(Game& g, const RuleKey& k) {
  g.ini.open();
  g.ini.write_real(kSection, k.key, g.window->house_rules.*k.field);
  return close_and_report(g);
}

void load_house_rule(Game& g, const RuleKey& k) {
  g.ini.open();
  load_rule(g, k);
}

bool save_setting(Game& g, Setting s) {
  const SettingKey& k = kKeys[static_cast<int>(s)];
  const Window& w = *g.window;
  g.ini.open();
  if (const Text* t = std::get_if<Text>(&k.value)) {
    g.ini.write_string(kSection, k.name, w.*t->field);
  } else if (const Whole* n = std::get_if<Whole>(&k.value)) {
    g.ini.write_real(kSection, k.name, w.*n->field);
  } else if (const OffFlag* f = std::get_if<OffFlag>(&k.value)) {
    g.ini.write_real(kSection, k.name, w.*f->off ? 0 : 1);
  } else if (const Choice* c = std::get_if<Choice>(&k.value)) {
    const int v = w.*c->place.field;
    g.ini.write_string(kSection, k.name, c->names[v >= 0 && v <= c->place.hi ? v : 0]);
  } else {
    const Design& d = std::get<Design>(k.value);
    g.ini.write_real(kSection, k.name, w.*d.random ? -1 : w.*d.shown);
  }
  return close_and_report(g);
}

void load_setting(Game& g, Setting s) {
  load(g, kKeys[static_cast<int>(s)]);
}

std::span<const MenuSetting> menu_settings() {
  return kMenuSettings;
}

void load_settings(Game& g) {
  for (const SettingKey& k : kKeys) load(g, k);
  g.ini.open();
  for (const RuleKey& k : rule_keys()) load_rule(g, k);
  apply_language(g);
}

void apply_language(Game& g) {
  const Choice& c = std::get<Choice>(kKeys[static_cast<int>(Setting::language)].value);
  const int v = g.window->language;
  use_language(language_for_setting(c.names[v >= 0 && v <= c.place.hi ? v : 0],
                                    [](const char* name) { return std::getenv(name); }));
}

void read_window_place(IniStore& ini, Window& w) {
  ini.open();
  for (Setting s : kPlaceKeys) {
    const SettingKey& k = kKeys[static_cast<int>(s)];
    read_whole(ini, w, std::get<Whole>(k.value), k.name);
  }
}

void save_window_place(Game& g) {
  const OneCommit commit(g);
  for (Setting s : kPlaceKeys) save_setting(g, s);
}

bool is_rule_key(const std::string& key) {
  return find_rule(key).has_value();
}

bool write_setting_text(IniStore& ini, const std::string& key, const std::string& value) {
  if (is_rule_key(key)) {
    // A rule is a number; a value that is none is written as a text, which reads as damaged.
    if (const std::optional<double> n = parse_number<double>(value)) {
      ini.write_real(kSection, key, *n);
    } else {
      ini.write_string(kSection, key, value);
    }
    return true;
  }
  for (const SettingKey& k : kKeys) {
    if (key != k.name) continue;
    // A text key keeps the text; the others are numbers, and a value that is none is written
    // as a text, which reads back as damaged.
    const std::optional<double> n = parse_number<double>(value);
    if (n && !std::holds_alternative<Text>(k.value) && !std::holds_alternative<Choice>(k.value)) {
      ini.write_real(kSection, key, *n);
    } else {
      ini.write_string(kSection, key, value);
    }
    return true;
  }
  return false;
}

}  // namespace pesten
