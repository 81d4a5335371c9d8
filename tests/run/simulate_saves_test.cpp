// SPDX-License-Identifier: GPL-3.0-or-later
// Whole matches of every kind played headless: every save reads back as the deal it saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "support/build_paths.h"
#include "support/test_game.h"

namespace pesten {
namespace {

TEST(SimulateSaves, EverySaveOfSixMatchesReadsBack) {
  testing::TempDir dir;
  const std::string command =
      testing::game_binary_path() + " --simulate 6 --seed 11 --data-dir " + dir.path() + " 2>&1";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_TRUE(out);
  std::string text;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, out)) text += buf;
  EXPECT_EQ(pclose(out), 0) << text;
  const nlohmann::json j = nlohmann::json::parse(text.substr(text.rfind('{')));
  EXPECT_EQ(j["violations"], 0) << text;
  EXPECT_EQ(j["matches"], 6);
  EXPECT_GT(j["saves"].get<long>(), 100);
  EXPECT_EQ(
      j["seat1_wins"].get<long>() + j["seat1_losses"].get<long>() + j["undecided"].get<long>(), 6);
  EXPECT_GE(j["deals"].get<long>(), 6);
}

}  // namespace
}  // namespace pesten
