// Whole matches played headless by the autopilot: every kind of match and seat count ends
// with no broken invariant, and a seed fixes the whole run.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "run/invariants.h"
#include "support/table_setup.h"

namespace pesten {
namespace {

struct SimRun {
  int status = -1;
  nlohmann::json line;
};

SimRun simulate(const std::string& args) {
  const std::string command = std::string(PESTEN_BINARY) + " --simulate " + args + " 2>&1";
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

class Simulation : public ::testing::TestWithParam<const char*> {};

TEST_P(Simulation, WholeMatchesKeepEveryInvariant) {
  const SimRun run = simulate(std::to_string(kMatches) + " --seed 1 " + GetParam());
  ASSERT_TRUE(run.line.is_object());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.line["violations"], 0);
  EXPECT_EQ(run.line["matches"], kMatches);
  EXPECT_GE(run.line["deals"], kMatches);
  EXPECT_GT(run.line["cards_laid"], 0);
  EXPECT_GT(run.line["cards_drawn"], 0);
  EXPECT_LE(run.line["penalty_cards"], run.line["cards_drawn"]);
  EXPECT_GT(run.line["seat1_wins"], 0);
  EXPECT_LT(run.line["seat1_wins"], kMatches);
}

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
  for (SimRun* r : {&a, &b}) {
    ASSERT_TRUE(r->line.is_object());
    r->line.erase("seconds");
    r->line.erase("frames_per_second");
  }
  EXPECT_EQ(a.line, b.line);
  EXPECT_NE(a.line, simulate("20 --seed 8 --match custom --players 3").line);
}

using InvariantTest = testing::TableTest;

TEST_F(InvariantTest, CatchABrokenTable) {
  std::vector<std::string> problems;
  check_invariants(g(), problems);
  EXPECT_TRUE(problems.empty());  // no table, nothing to check

  create_gameplay(g());
  check_invariants(g(), problems);
  EXPECT_TRUE(problems.empty());

  table().cards[3] = table().cards[4];  // one card twice, another missing
  table().cards[5].card_position = 6;   // a seat that four seats do not have
  table().grab_cards = -1;
  table().move_card_id = 200;
  check_invariants(g(), problems);
  EXPECT_EQ(problems.size(), 2u + 1u + 1u + 1u) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace pesten
