// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's flags: each spelling sets its flag and nothing else, and a flag never
// takes a value.
#include "run/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pesten {
namespace {

// Puts a program name in slot 0, as a real command line has. The insert must come before the loop:
// argv points into the strings of args, and an insert afterwards would move them.
ParseResult parse(std::vector<std::string> args) {
  args.insert(args.begin(), "pesten");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return parse_options(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, ShortAndLongFlagsSetTheSameFlag) {
  struct Case {
    const char* arg;
    bool help, version;
  };
  const Case cases[] = {{"--help", true, false},
                        {"-h", true, false},
                        {"--version", false, true},
                        {"-v", false, true}};
  // Both flags are checked for each spelling, so a "-v" that also set help would fail.
  for (const Case& c : cases) {
    const ParseResult r = parse({c.arg});
    EXPECT_EQ(r.error, "") << c.arg;
    EXPECT_EQ(r.options.help, c.help) << c.arg;
    EXPECT_EQ(r.options.version, c.version) << c.arg;
    EXPECT_FALSE(r.options.headless) << c.arg;
  }
}

TEST(Options, UnknownShortOptionsAndFlagsWithValuesAreRefused) {
  for (const char* arg : {"-x", "-hv", "--h", "-help", "--help=1", "-h=1", "-"})
    EXPECT_EQ(parse({arg}).error, "Cannot use '" + std::string(arg) + "': no such option") << arg;
}

TEST(Options, UsageNamesTheShortFlags) {
  EXPECT_NE(usage().find("-h|--help"), std::string::npos);
  EXPECT_NE(usage().find("-v|--version"), std::string::npos);
}

}  // namespace
}  // namespace pesten

namespace pesten {
namespace {

// The number may follow as its own argument or after "=". The long one is 2^64 - 1, the largest
// 64-bit unsigned value, so reading it through a signed or floating type would fail here.
TEST(Options, DealNumberStartsAQuickMatchAndABadOneIsAnError) {
  const ParseResult good = parse({"--deal", "483920"});
  EXPECT_TRUE(good.error.empty());
  EXPECT_EQ(good.options.deal, 483920u);
  EXPECT_EQ(good.options.match, MatchKind::quick);
  // A long seed, as a run with --seed numbers its deals, reads back exactly.
  EXPECT_EQ(parse({"--deal=18446744073709551615"}).options.deal, 18446744073709551615u);
  // Only the first entry names its type, which lets the compiler deduce the list's element type.
  // In the last entry the number is fine, but a custom match contradicts the quick one that --deal
  // starts.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--deal", "abc"},
                                              {"--deal", "-3"},
                                              {"--deal", "12x"},
                                              {"--deal"},
                                              {"--deal", "5", "--match", "custom"}}) {
    EXPECT_FALSE(parse(bad).error.empty()) << bad.back();
  }
}

}  // namespace
}  // namespace pesten

namespace pesten {
namespace {

// Every refusal is one "Cannot ..." line; a size names the sides it takes, and a size's words
// are not left behind for a later option's refusal.
TEST(Options, RefusalsStartWithCannotAndASizeSaysItsRange) {
  const std::string range = "it takes WxH, each side 64 to 16384";
  for (const char* size : {"10x10", "63x540", "960x16385", "960", "axb"})
    EXPECT_EQ(parse({"--size", size}).error,
              "Cannot use '" + std::string(size) + "' for '--size': " + range)
        << size;
  const ParseResult edge = parse({"--size", "64x16384"});
  EXPECT_EQ(edge.error, "");
  EXPECT_EQ(edge.options.width, 64);
  EXPECT_EQ(edge.options.height, 16384);
  EXPECT_EQ(parse({"--size", "800x600", "--frames", "x"}).error, "Cannot use 'x' for '--frames'");
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--frames"},
                                              {"--bogus"},
                                              {"--players", "3"},
                                              {"--deal", "5", "--match", "custom"},
                                              {"--simulate", "1", "--rules", "x"}}) {
    const std::string error = parse(bad).error;
    EXPECT_EQ(error.rfind("Cannot ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace pesten
