// SPDX-License-Identifier: GPL-3.0-or-later
// Whole matches played headless by the autopilot: every kind of match and seat count ends
// with no broken invariant, and a seed fixes the whole run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "cards/card.h"
#include "run/invariants.h"
#include "support/build_paths.h"
#include "support/table_setup.h"
#include "table/table_timing.h"

namespace pesten {
namespace {

// What one run left behind. status is the raw value from pclose, where 0 means a normal exit with
// code 0; it stays -1 if the program could not be started.
struct SimRun {
  int status = -1;
  nlohmann::json line;
};

// The sanitized build plays a quarter of the matches: its hard seats think many times slower
// there, and the release build plays them all.
int matches(int n) {
#if defined(__SANITIZE_ADDRESS__)
  return std::max(1, n / 4);
#else
  return n;
#endif
}

SimRun simulate(const std::string& args) {
  const std::string command = testing::game_binary_path() + " --simulate " + args + " 2>&1";
  SimRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string out;
  char buf[4096];
  while (const std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  run.status = pclose(pipe);
  const auto brace = out.rfind('{');
  if (brace != std::string::npos)
    run.line = nlohmann::json::parse(out.substr(brace), nullptr, false);
  EXPECT_TRUE(run.line.is_object()) << out;
  return run;
}

// The sanitizer build runs several times slower: fewer matches there still pass every path.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kMatches = 50;
#else
constexpr int kMatches = 200;
#endif

// The parameter is the rest of the command line, added after the match count and seed; the empty
// one plays the program's default match.
class Simulation : public ::testing::TestWithParam<const char*> {};

TEST_P(Simulation, WholeMatchesKeepEveryInvariant) {
  const SimRun run = simulate(std::to_string(kMatches) + " --seed 1 " + GetParam());
  ASSERT_TRUE(run.line.is_object());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.line["violations"], 0);
  EXPECT_EQ(run.line["matches"], kMatches);
  // Every match takes at least one deal, so there can be no fewer deals than matches.
  EXPECT_GE(run.line["deals"], kMatches);
  EXPECT_GT(run.line["cards_laid"], 0);
  EXPECT_GT(run.line["cards_drawn"], 0);
  // Penalty cards are counted among the drawn ones, so they can never exceed them.
  EXPECT_LE(run.line["penalty_cards"], run.line["cards_drawn"]);
  // Seat 1 must win some matches and lose or leave open others; a result stuck on one outcome
  // would fail one of these two checks.
  EXPECT_GT(run.line["seat1_wins"], 0);
  EXPECT_LT(run.line["seat1_wins"], kMatches);
}

// GoogleTest wants unique test names made of letters, digits and underscores, which the raw
// arguments with their dashes and spaces are not, so test_name supplies one for each.
INSTANTIATE_TEST_SUITE_P(Matches, Simulation,
                         ::testing::Values("", "--match elimination",
                                           "--match custom --players 2 --rounds 3",
                                           "--match custom --players 3 --size 480x800",
                                           "--match custom --players 4 --platform phone",
                                           "--match custom --players 5 --rounds 2"),
                         [](const auto& info) { return testing::test_name(info.param); });

TEST(SimulationRun, SeedFixesEverythingButTheClock) {
  SimRun a = simulate("20 --seed 7 --match custom --players 3");
  SimRun b = simulate("20 --seed 7 --match custom --players 3");
  // These two figures depend on the machine's speed. They are erased from both runs so that the
  // rest can be compared exactly.
  for (SimRun* r : {&a, &b}) {
    ASSERT_TRUE(r->line.is_object());
    r->line.erase("seconds");
    r->line.erase("frames_per_second");
  }
  EXPECT_EQ(a.line, b.line);
  EXPECT_NE(a.line, simulate("20 --seed 8 --match custom --players 3").line);
}

// The hard seats think in slices during their waits, counted in play-outs, not in time: a
// seed still fixes the run, under house rules too.
TEST(SimulationRun, SeedFixesHardSeats) {
  for (const char* args : {" --seed 7 --ai hard --seat1 hard --match custom --players 5",
                           " --seed 9 --ai hard --match custom --players 3 --rules "
                           "rule_draw_play=1,rule_king=1,rule_last_card=1"}) {
    SimRun a = simulate(std::to_string(matches(4)) + args);
    SimRun b = simulate(std::to_string(matches(4)) + args);
    for (SimRun* r : {&a, &b}) {
      ASSERT_TRUE(r->line.is_object()) << args;
      EXPECT_EQ(r->line["violations"], 0) << args;
      r->line.erase("seconds");
      r->line.erase("frames_per_second");
    }
    EXPECT_EQ(a.line, b.line) << args;
  }
}

TEST(SimulationRun, PerSeatFiguresAddUp) {
  const SimRun run = simulate("60 --seed 3 --match custom --players 3 --rounds 2");
  ASSERT_TRUE(run.line.is_object());
  const nlohmann::json& wins = run.line["seat_wins"];
  const nlohmann::json& points = run.line["seat_points"];
  // The arrays keep five entries whatever the number of seats, so unused seats show up as zeros.
  ASSERT_EQ(wins.size(), 5u);  // seat n is entry n - 1
  ASSERT_EQ(points.size(), 5u);
  // A deal ends when one hand is empty, and only that seat holds no points.
  EXPECT_EQ(wins[0].get<long>() + wins[1].get<long>() + wins[2].get<long>(),
            run.line["deals"].get<long>());
  for (int seat = 0; seat < 3; ++seat) EXPECT_GT(points[seat].get<double>(), 0) << seat;
  EXPECT_EQ(wins[3], 0);  // three seats: the fourth and fifth never play
  EXPECT_EQ(points[4].get<double>(), 0);
  // deal_frames is checked as an average: it is no more than the longest deal, and multiplied by
  // the number of deals it fits within the frames of the whole run. Frames spent outside a deal
  // leave room in that second check.
  const double frames = run.line["deal_frames"];
  EXPECT_GT(frames, 0);
  EXPECT_LE(frames, run.line["max_deal_frames"].get<double>());
  EXPECT_LE(frames * run.line["deals"].get<double>(), run.line["frames"].get<double>());
}

TEST(SimulationRun, LevelsPlayEverySeatByTheRules) {
  for (const char* args : {"--ai normal --seat1 normal", "--ai hard --seat1 easy",
                           "--ai 0 --seat1 hard --match custom --players 2"}) {
    const SimRun run = simulate(std::to_string(matches(20)) + " --seed 4 " + args);
    ASSERT_TRUE(run.line.is_object()) << args;
    // Seat 1's presses go through the table's input; a refused one counts as a violation.
    EXPECT_EQ(run.status, 0) << args;
    EXPECT_EQ(run.line["violations"], 0) << args;
    EXPECT_EQ(run.line["matches"], matches(20)) << args;
  }
}

// Leaving out --ai must equal "--ai easy" in all but the clock's figures. The normal run guards
// against an option that is accepted but ignored: with the same seed it must take a different
// number of frames.
TEST(SimulationRun, EasyIsTheTablesOwnChoice) {
  SimRun today = simulate("40 --seed 5");
  SimRun easy = simulate("40 --seed 5 --ai easy");
  const SimRun normal = simulate("40 --seed 5 --ai normal");
  for (SimRun* r : {&today, &easy}) {
    ASSERT_TRUE(r->line.is_object());
    r->line.erase("seconds");
    r->line.erase("frames_per_second");
  }
  EXPECT_EQ(today.line, easy.line);
  ASSERT_TRUE(normal.line.is_object());
  EXPECT_NE(today.line["frames"], normal.line["frames"]);
}

TEST(SimulationRun, BadLevelsAndRulesAreRefused) {
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--simulate 1 --ai expert", "Cannot use 'expert' for '--ai'"},
      {"--simulate 1 --seat1 3", "Cannot use '3' for '--seat1'"},
      {"--simulate 1 --rules stacking=1",
       "Cannot use 'stacking' in '--rules': it is no house rule"},
      {"--simulate 1 --rules =1", "KEY=VALUE"},
      {"--simulate 1 --rules ai_level=2",
       "Cannot use 'ai_level' in '--rules': it is no house rule"},
      {"--ai hard --headless --frames 1", "Cannot use '--ai' without --simulate"},
  };
  for (const Case& c : cases) {
    const std::string command = testing::game_binary_path() + " " + c.args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[4096];
    while (const std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2) << c.args;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.args << ": " << out;
  }
}

using InvariantTest = testing::TableTest;

// Breaks a sound table in four ways at once and counts the reports. The two checks before that
// must find nothing, so that the count at the end comes from the damage alone.
TEST_F(InvariantTest, CatchABrokenTable) {
  std::vector<std::string> problems;
  check_invariants(g(), problems);
  EXPECT_TRUE(problems.empty());  // no table, nothing to check

  create_gameplay(g());
  check_invariants(g(), problems);
  EXPECT_TRUE(problems.empty());

  // Copying card 4 over card 3 makes two problems, a duplicate and a gap.
  table().cards[3] = table().cards[4];  // one card twice, another missing
  table().cards[5].card_position = 6;   // a seat that four seats do not have
  table().grab_cards = -1;
  table().move_card_id = 200;
  check_invariants(g(), problems);
  // The copied card gives two reports; the seat, the negative grab_cards and the move_card_id of
  // 200 give one each, five in all. The count is exact, so reporting one fault twice fails as
  // well.
  EXPECT_EQ(problems.size(), 2u + 1u + 1u + 1u) << ::testing::PrintToString(problems);
}

// Whole decks are counted too: a third deck is past the bound however well it is formed.
TEST_F(InvariantTest, TheTableHoldsAtMostTwoDecks) {
  const std::pair<int, std::size_t> cases[] = {{1, 0}, {kMostDecks, 0}, {kMostDecks + 1, 1}};
  for (const auto& [decks, problems_found] : cases) {
    create_gameplay(g());
    for (int d = 1; d < decks; ++d)
      for (Card c : build_deck()) table().cards.push_back(c);
    std::vector<std::string> problems;
    check_invariants(g(), problems);
    EXPECT_EQ(problems.size(), problems_found) << decks << " decks";
  }
}

}  // namespace
}  // namespace pesten
