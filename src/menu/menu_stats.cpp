/*
 * Builds the words of the statistics buttons from a Stats record, as one string with # between its
 * lines. Each figure is put into a translated pattern, so a language may place it where it likes.
 */
#include "menu/menu_stats.h"

#include "core/translate.h"

namespace pesten {
namespace {

std::string of(int won, int played) {
  // TRANSLATORS: won of played, as "3 OF 10".
  return fill(tr("{1} OF {2}"), {std::to_string(won), std::to_string(played)});
}

std::string line(const char* pattern, const std::string& figure) {
  return "#" + fill(tr(pattern), {figure});
}

}  // namespace

std::string stats_words(const Stats& s, int which) {
  if (which == 0) {
    // A negative best means there is no figure to show, so a dash stands in its place.
    const std::string best = s.best_points < 0 ? "-" : std::to_string(s.best_points);
    return std::string(tr("DEALS WON")) + "#" + of(s.deals_won, s.deals_played) +
           line(N_("STREAK {1}"), std::to_string(s.streak)) +
           line(N_("BEST STREAK {1}"), std::to_string(s.best_streak)) +
           line(N_("BEST POINTS {1}"), best) +
           line(N_("TOTAL POINTS {1}"), std::to_string(s.total_points));
  }
  if (which == 1) {
    return std::string(tr("MATCHES WON")) +
           line(N_("QUICK {1}"), of(s.matches_won[0], s.matches_played[0])) +
           line(N_("CUSTOM {1}"), of(s.matches_won[1], s.matches_played[1])) +
           line(N_("ELIMINATION {1}"), of(s.matches_won[2], s.matches_played[2]));
  }
  // Any number other than 0 and 1 gets the question.
  return tr("RESET THE#STATISTICS?");
}

}  // namespace pesten
