// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_toggles.h"

#include <span>

#include "core/game.h"
#include "core/translate.h"
#include "values/house_rules.h"
#include "window/window.h"

namespace pesten {
namespace {

int rule_count() {
  return static_cast<int>(rule_keys().size());
}

// The setting of a toggle past the rules, or nullptr.
const MenuSetting* setting_of(int toggle) {
  const std::span<const MenuSetting> settings = menu_settings();
  const int i = toggle - rule_count();
  // Settings are numbered on from the rules: with 5 rules, toggle 7 is settings[2], and a rule's
  // own number gives nullptr.
  return i >= 0 && i < static_cast<int>(settings.size()) ? &settings[i] : nullptr;
}

}  // namespace

int menu_toggle_count() {
  return rule_count() + static_cast<int>(menu_settings().size());
}

// With 5 rules and four settings, the third wanting its own page, the runs are {0, 5}, {5, 2}, {7,
// 1} and {8, 1}.
std::vector<ToggleRun> menu_toggle_runs() {
  std::vector<ToggleRun> runs;
  if (rule_count() > 0) runs.push_back({0, rule_count()});
  // False at the start, so that the first setting opens a run instead of lengthening the rules'.
  bool joins = false;  // whether the next setting may join the last run
  for (int t = rule_count(); t < menu_toggle_count(); ++t) {
    const bool alone = setting_of(t)->menu.own_page;
    if (joins && !alone)
      ++runs.back().count;
    else
      runs.push_back({t, 1});
    joins = !alone;
  }
  return runs;
}

int menu_toggle_of(Setting s) {
  for (int t = rule_count(); t < menu_toggle_count(); ++t)
    if (setting_of(t)->setting == s) return t;
  return -1;
}

std::string menu_toggle_words(const Window& w, int toggle) {
  if (toggle < rule_count()) {
    const RuleKey& k = rule_keys()[toggle];
    return std::string(tr(k.label)) + "#" + tr(k.value_names[w.house_rules.*k.field]);
  }
  const MenuSetting& s = *setting_of(toggle);
  // A value outside lo to hi is shown as lo, which keeps the index within the names.
  const int v = w.*s.field >= s.lo && w.*s.field <= s.hi ? w.*s.field : s.lo;
  return std::string(tr(s.menu.label)) + "#" + tr(s.menu.value_names[v - s.lo]);
}

ToggleState menu_toggle_state(const Window& w, int toggle) {
  if (toggle < rule_count()) {
    const RuleKey& k = rule_keys()[toggle];
    const int v = w.house_rules.*k.field;
    // With a most of 2, value 0 is off with lit at -1, and value 2 lights lamp 1, the second.
    return {v != 0, k.most, v - 1};
  }
  const MenuSetting& s = *setting_of(toggle);
  const int v = w.*s.field >= s.lo && w.*s.field <= s.hi ? w.*s.field - s.lo : 0;
  if (s.hi - s.lo == 1) return {v != 0, 1, v - 1};
  // A setting from 0 to 2 standing at 1 has three lamps with lamp 1 lit; it never counts as off.
  return {true, s.hi - s.lo + 1, v};
}

std::string menu_toggle_about(int toggle) {
  if (toggle < rule_count()) return tr(rule_keys()[toggle].about);
  const MenuSetting* s = setting_of(toggle);
  // A number past the last toggle, or a setting without such a line, gives an empty string.
  return s && s->menu.about ? tr(s->menu.about) : "";
}

void menu_toggle_next(Game& g, int toggle) {
  Window& w = *g.window;
  if (toggle < rule_count()) {
    const RuleKey& k = rule_keys()[toggle];
    int& v = w.house_rules.*k.field;
    v = v < k.most ? v + 1 : 0;
    // A choice the file did not take would be gone at the next start: the button shows what
    // the file holds, beside the message that saving failed.
    if (!save_house_rule(g, k)) load_house_rule(g, k);
    return;
  }
  const MenuSetting& s = *setting_of(toggle);
  int& v = w.*s.field;
  // A value out of range starts again at lo, as hi does.
  v = v >= s.lo && v < s.hi ? v + 1 : s.lo;
  if (!save_setting(g, s.setting)) {
    load_setting(g, s.setting);
    return;
  }
  // Reached only once the save has succeeded, so a choice that was put back triggers no change.
  if (s.menu.changed) s.menu.changed(g);
}

}  // namespace pesten
