// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/stats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/game.h"
#include "match/gamecontrol.h"
#include "table/gameplay.h"
#include "table/save_report.h"
#include "window/window.h"

namespace pesten {
namespace {

constexpr const char* kSection = "stats";
constexpr const char* kDamaged = "stats_damaged";
// Counts stay well inside an int, so adding a deal's points cannot overflow.
constexpr double kMost = 1e9;

struct StatKey {
  const char* key;
  int& (*field)(Stats&);
  double least;  // -1 only for the best points: none before the first scored deal
};

// The section's keys, in the order they are written; both reading and writing walk it.
constexpr StatKey kKeys[] = {
    {"deals_played", [](Stats& s) -> int& { return s.deals_played; }, 0},
    {"deals_won", [](Stats& s) -> int& { return s.deals_won; }, 0},
    {"streak", [](Stats& s) -> int& { return s.streak; }, 0},
    {"best_streak", [](Stats& s) -> int& { return s.best_streak; }, 0},
    {"best_points", [](Stats& s) -> int& { return s.best_points; }, -1},
    {"total_points", [](Stats& s) -> int& { return s.total_points; }, 0},
    {"quick_played", [](Stats& s) -> int& { return s.matches_played[0]; }, 0},
    {"quick_won", [](Stats& s) -> int& { return s.matches_won[0]; }, 0},
    {"custom_played", [](Stats& s) -> int& { return s.matches_played[1]; }, 0},
    {"custom_won", [](Stats& s) -> int& { return s.matches_won[1]; }, 0},
    {"elimination_played", [](Stats& s) -> int& { return s.matches_played[2]; }, 0},
    {"elimination_won", [](Stats& s) -> int& { return s.matches_won[2]; }, 0},
};

// False when a key holds what the game never writes, or the counts contradict each other.
bool read_stats(const IniStore& ini, Stats& out) {
  Stats s;
  Stats fresh;
  for (const StatKey& k : kKeys) {
    const double def = k.field(fresh);
    const double v = ini.read_real(kSection, k.key, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v)) {
      if (ini.read_raw(kSection, k.key)) return false;  // there, but no number
      k.field(s) = static_cast<int>(def);
      continue;
    }
    if (v != std::floor(v) || v < k.least || v > kMost) return false;
    k.field(s) = static_cast<int>(v);
  }
  if (s.deals_won > s.deals_played || s.streak > s.best_streak || s.best_streak > s.deals_won)
    return false;
  for (std::size_t i = 0; i < s.matches_won.size(); ++i)
    if (s.matches_won[i] > s.matches_played[i]) return false;
  out = s;
  return true;
}

Stats& own(Game& g) {
  return g.window->stats;
}

bool save(Game& g) {
  Stats& s = own(g);
  g.ini.open();
  g.ini.delete_section(kSection);
  for (const StatKey& k : kKeys) g.ini.write_real(kSection, k.key, k.field(s));
  return close_and_report(g);
}

}  // namespace

void load_stats(Game& g) {
  g.ini.open();
  Stats s;
  if (g.ini.section_exists(kSection) && !read_stats(g.ini, s)) {
    // Kept for whoever wants to look at it; the settings and the savegame stay as they are.
    g.ini.rename_section(kSection, kDamaged);
    close_and_report(g);
    s = Stats{};
  }
  own(g) = s;
}

void count_deal(Game& g, bool won, int points) {
  if (!g.window) return;
  Stats& s = own(g);
  ++s.deals_played;
  if (won) {
    ++s.deals_won;
    ++s.streak;
    if (s.streak > s.best_streak) s.best_streak = s.streak;
  } else {
    s.streak = 0;
  }
  if (s.best_points == -1 || points < s.best_points) s.best_points = points;
  s.total_points = static_cast<int>(std::min<double>(kMost, 0.0 + s.total_points + points));
  save(g);
}

void count_abandoned_deal(Game& g) {
  if (!g.window) return;
  Stats& s = own(g);
  ++s.deals_played;
  s.streak = 0;
  save(g);
}

void count_match(Game& g, MatchKind kind, bool won) {
  if (!g.window) return;
  Stats& s = own(g);
  const auto i = static_cast<std::size_t>(kind);
  ++s.matches_played[i];
  if (won) ++s.matches_won[i];
  save(g);
}

void count_quit_match(Game& g) {
  if (g.gameplay && !g.gameplay->end_game) count_abandoned_deal(g);
  if (g.gamecontrol && !g.gamecontrol->counted) {
    g.gamecontrol->counted = true;
    count_match(g, g.gamecontrol->kind, false);
  }
}

bool reset_stats(Game& g) {
  if (!g.window) return true;
  own(g) = Stats{};
  return save(g);
}

const Stats& stats(const Game& g) {
  return g.window->stats;
}

}  // namespace pesten
