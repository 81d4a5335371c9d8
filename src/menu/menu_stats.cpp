// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu_stats.h"

namespace pesten {
namespace {

std::string of(int won, int played) {
  return std::to_string(won) + " OF " + std::to_string(played);
}

}  // namespace

std::string stats_words(const Stats& s, int which) {
  if (which == 0) {
    const std::string best = s.best_points < 0 ? "-" : std::to_string(s.best_points);
    return "DEALS WON#" + of(s.deals_won, s.deals_played) + "#STREAK " + std::to_string(s.streak) +
           "#BEST STREAK " + std::to_string(s.best_streak) + "#BEST POINTS " + best +
           "#TOTAL POINTS " + std::to_string(s.total_points);
  }
  if (which == 1) {
    return "MATCHES WON#QUICK " + of(s.matches_won[0], s.matches_played[0]) + "#CUSTOM " +
           of(s.matches_won[1], s.matches_played[1]) + "#ELIMINATION " +
           of(s.matches_won[2], s.matches_played[2]);
  }
  return "RESET THE#STATISTICS?";
}

}  // namespace pesten
