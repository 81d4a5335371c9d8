#include "menu/menu_toggles.h"

#include <array>

#include "core/game.h"
#include "table/house_rules.h"
#include "table/levels/level.h"
#include "window/settings.h"
#include "window/window.h"

namespace pesten {
namespace {

// The computer level's toggle follows the rules'.
constexpr const char* kLevelLabel = "COMPUTER#LEVEL";
constexpr std::array<const char*, 3> kLevelNames = {"EASY", "NORMAL", "HARD"};
constexpr int kMostLevel = kLevelCount - 1;

int rule_count() {
  return static_cast<int>(rule_keys().size());
}

}  // namespace

int menu_toggle_count() {
  return rule_count() + 1;
}

std::string menu_toggle_words(const Window& w, int toggle) {
  if (toggle < rule_count()) {
    const RuleKey& k = rule_keys()[toggle];
    return std::string(k.label) + "#" + k.value_names[w.house_rules.*k.field];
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
  w.ai_level = w.ai_level < kMostLevel ? w.ai_level + 1 : 0;
  save_setting(g, Setting::ai_level);
}

}  // namespace pesten
