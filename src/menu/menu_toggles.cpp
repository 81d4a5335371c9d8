#include "menu/menu_toggles.h"

#include <array>
#include <span>

#include "core/game.h"
#include "core/pace.h"
#include "values/house_rules.h"
#include "values/levels.h"
#include "window/card_draw.h"
#include "window/settings.h"
#include "window/window.h"

namespace pesten {
namespace {

// The computer level's toggle follows the rules'.
constexpr const char* kLevelLabel = "COMPUTER#LEVEL";
constexpr std::array<const char*, 3> kLevelNames = {"EASY", "NORMAL", "HARD"};
constexpr int kMostLevel = kLevelCount - 1;

// The options page's toggles follow the level: each a setting of its own.
struct OptionToggle {
  Setting setting;
  int Window::*field;
  const char* label;
  std::array<const char*, 3> value_names;
  int most;
};
constexpr OptionToggle kOptions[] = {
    {Setting::hints, &Window::hints, "PLAYING#HINTS", {"OFF", "ON"}, 1},
    {Setting::four_colours, &Window::four_colours, "FOUR#COLOURS", {"OFF", "ON"}, 1},
    {Setting::speed, &Window::speed, "PACE OF#PLAY", {"NORMAL", "RELAXED", "FAST"}, kMostPace},
};

int rule_count() {
  return static_cast<int>(rule_keys().size());
}

int level_toggle() {
  return rule_count();
}

// The option of a toggle past the level, or nullptr.
const OptionToggle* option_of(int toggle) {
  const int i = toggle - level_toggle() - 1;
  return i >= 0 && i < static_cast<int>(std::size(kOptions)) ? &kOptions[i] : nullptr;
}

}  // namespace

int menu_toggle_count() {
  return rule_count() + 1 + static_cast<int>(std::size(kOptions));
}

std::string menu_toggle_words(const Window& w, int toggle) {
  if (toggle < rule_count()) {
    const RuleKey& k = rule_keys()[toggle];
    return std::string(k.label) + "#" + k.value_names[w.house_rules.*k.field];
  }
  if (const OptionToggle* o = option_of(toggle)) {
    const int v = w.*o->field >= 0 && w.*o->field <= o->most ? w.*o->field : 0;
    return std::string(o->label) + "#" + o->value_names[v];
  }
  const int level = w.ai_level >= 0 && w.ai_level <= kMostLevel ? w.ai_level : 0;
  return std::string(kLevelLabel) + "#" + kLevelNames[level];
}

void menu_toggle_next(Game& g, int toggle) {
  Window& w = *g.window;
  if (toggle < rule_count()) {
    const RuleKey& k = rule_keys()[toggle];
    int& v = w.house_rules.*k.field;
    v = v < k.most ? v + 1 : 0;
    save_house_rule(g, k);
    return;
  }
  if (const OptionToggle* o = option_of(toggle)) {
    int& v = w.*o->field;
    v = v >= 0 && v < o->most ? v + 1 : 0;
    save_setting(g, o->setting);
    // The faces are drawn into the atlas in their colours.
    if (o->setting == Setting::four_colours) drop_card_atlas(g);
    return;
  }
  w.ai_level = w.ai_level < kMostLevel ? w.ai_level + 1 : 0;
  save_setting(g, Setting::ai_level);
}

}  // namespace pesten
