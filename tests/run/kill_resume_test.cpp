// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, killed at random moments of a match and started again: it resumes the
// saved deal, or the match's next deal when killed between two; once the match is over it
// opens the menu; and game.ini always parses.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "core/ini_store.h"
#include "support/build_paths.h"
#include "support/test_game.h"
#include "table/savegame.h"

extern char** environ;

namespace pesten {
namespace {

// Starts the program with these arguments; a tiny window and a single-threaded software
// rasterizer keep the headless frames fast.
pid_t spawn(const std::vector<std::string>& args) {
  // The graphics driver leaves allocations behind at exit, which a sanitized build would
  // report as the program's own leaks.
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::vector<std::string> env = {
      "LP_NUM_THREADS=0", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
      std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0"};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.push_back(*e);
  std::vector<char*> argv, envp;
  std::string binary = testing::game_binary_path();
  argv.push_back(binary.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every line is a section header or a key with a number or a well-quoted text.
void expect_parses(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line.front() == '[') {
      EXPECT_EQ(line.back(), ']') << line;
      continue;
    }
    const auto eq = line.find('=');
    ASSERT_NE(eq, std::string::npos) << line;
    const std::string value = line.substr(eq + 1);
    if (!value.empty() && value.front() == '"') {
      EXPECT_TRUE(IniStore::unescape(value)) << line;
    } else {
      std::size_t used = 0;
      EXPECT_NO_THROW(std::stod(value, &used)) << line;
      EXPECT_EQ(used, value.size()) << line;
    }
  }
}

// A deal at its end, so that the kills fall in play, between deals and in dealing: the first
// of `round_total` deals.
void write_deal_near_its_end(const std::string& ini_path, int round_total) {
  SavedDeal d;
  d.round_total = round_total;
  d.player_count = 4;
  // Seat 1 is to move and ends the deal with its five of spades.
  const std::vector<std::vector<int>> hands = {{4}, {15, 16}, {41, 42}, {18, 21}};
  std::vector<bool> dealt(56, false);
  d.piles[kStack] = {number_to_card(30, kStack)};  // the five of diamonds
  dealt[30] = true;
  for (int seat = 1; seat <= 4; ++seat)
    for (int n : hands[seat - 1]) {
      d.piles[hand_of(seat)].push_back(number_to_card(n, hand_of(seat)));
      dealt[n] = true;
    }
  for (int n = 0; n <= 55; ++n)
    if (n != 52 && !dealt[n]) d.piles[kDeck].push_back(number_to_card(n, kDeck));
  d.names = {"You", "Mary", "Tim", "Alan", "", ""};
  IniStore ini(ini_path);
  ini.open();
  write_savegame(ini, d);
  ASSERT_TRUE(ini.close());
}

// Milliseconds that a run with these arguments takes, start to exit.
long run_ms(const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = spawn(args);
  if (pid <= 0) return 0;
  wait_for(pid);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start)
      .count();
}

struct KillCounts {
  int resumed = 0, next_deals = 0, menus = 0;
  // Menus after a run that started with a saved deal and did not end its match: lost deals.
  int lost = 0;
};

// Quick matches ended so far, played out or left from the in-game menu, by the statistics.
double quick_matches_ended(const std::string& ini_path) {
  IniStore ini(ini_path);
  ini.open();
  return ini.read_real("stats", "quick_played", 0);
}

// Waits until the deal's save is gone from game.ini, as it is once the match's last deal has
// ended, or for at most `most` milliseconds.
void wait_for_the_deal_to_end(const std::string& ini_path, long most) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(most);
  while (read_file(ini_path).find("[savegame]") != std::string::npos &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Kills the program `kills` times at random moments around the end of the first of
// `round_total` deals and looks at what the next start makes of game.ini. Each run goes on
// from where the last was killed, or with `from_the_start` from the same deal again. With
// `last_after_the_end` the last kill waits for the deal's end, so that one kill falls after
// it however slow the machine is now.
KillCounts kill_and_restart(int round_total, int kills, bool from_the_start,
                            bool last_after_the_end = false) {
  KillCounts counts;
  testing::TempDir dir;
  const std::string ini_path = dir.file("game.ini"), state = dir.file("state.json");
  const std::vector<std::string> common = {"--headless", "--size", "64x64", "--data-dir",
                                           dir.path()};
  // The kills must fall before and after the deal's end, whatever the speed of this machine
  // and build (a sanitized one is several times slower): time start-up and the frames that
  // the deal's end and the score board take, on a copy of the same deal.
  long startup_ms = 0, played_ms = 0;
  {
    testing::TempDir trial;
    write_deal_near_its_end(trial.file("game.ini"), round_total);
    const std::vector<std::string> base = {"--headless", "--size",     "64x64",   "--data-dir",
                                           trial.path(), "--autoplay", "--match", "quick"};
    std::vector<std::string> none = base, some = base;
    none.insert(none.end(), {"--frames", "0"});
    some.insert(some.end(), {"--frames", "300"});
    startup_ms = run_ms(none);
    write_deal_near_its_end(trial.file("game.ini"), round_total);
    played_ms = run_ms(some);
  }
  write_deal_near_its_end(ini_path, round_total);
  std::mt19937 rng(20240611);
  // Up to twice the trial's time: a loaded machine may be slower now than while it was timed.
  std::uniform_int_distribution<long> delay_ms(startup_ms / 2,
                                               std::max(2 * played_ms, startup_ms + 50));
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    if (from_the_start && kill > 0) write_deal_near_its_end(ini_path, round_total);
    std::vector<std::string> play = common;
    // A headless run stops after a second unless told otherwise: this one runs until killed.
    for (const char* a : {"--frames", "100000000", "--autoplay", "--match", "quick", "--seed"})
      play.push_back(a);
    play.push_back(std::to_string(kill + 1));
    const double ended_before = quick_matches_ended(ini_path);
    const bool saved_before = read_file(ini_path).find("[savegame]") != std::string::npos;
    const pid_t pid = spawn(play);
    EXPECT_GT(pid, 0);
    if (pid <= 0) return counts;
    if (last_after_the_end && kill == kills - 1)
      wait_for_the_deal_to_end(ini_path, 60000);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms(rng)));
    ::kill(pid, SIGKILL);
    wait_for(pid);

    const std::string text = read_file(ini_path);
    expect_parses(text);
    EXPECT_EQ(text.find("[savegame_damaged]"), std::string::npos);
    IniStore ini(ini_path);
    ini.open();
    const bool saved = ini.section_exists("savegame");
    const std::optional<SavedDeal> deal = read_savegame(ini);
    EXPECT_EQ(deal.has_value(), saved);

    // Start again and look at the state that start-up leaves.
    std::vector<std::string> look = common;
    for (const char* a : {"--frames", "0", "--dump-state"}) look.push_back(a);
    look.push_back(state);
    const pid_t check = spawn(look);
    EXPECT_GT(check, 0);
    if (check <= 0) return counts;
    const int status = wait_for(check);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const nlohmann::json j = nlohmann::json::parse(read_file(state));
    const auto has = [&](const char* kind) {
      for (const auto& o : j["objects"])
        if (o == kind) return true;
      return false;
    };
    if (!saved) {
      ++counts.menus;
      if (saved_before && quick_matches_ended(ini_path) == ended_before) ++counts.lost;
      EXPECT_TRUE(has("menu"));
      EXPECT_FALSE(has("gameplay"));
      continue;
    }
    ++counts.resumed;
    EXPECT_FALSE(has("menu"));
    EXPECT_TRUE(has("gameplay"));
    EXPECT_TRUE(has("gamecontrol"));
    if (!has("gameplay") || !deal) continue;
    EXPECT_EQ(j["gameplay"]["message_text"], "Game loaded...");
    EXPECT_EQ(j["gamecontrol"]["game_round_current"], deal->round_current);
    if (deal->between_deals) {
      ++counts.next_deals;
      EXPECT_EQ(j["gameplay"]["game_start"], 1);  // dealt afresh
      // A slow machine may kill past the second deal's end as well.
      EXPECT_GE(j["gamecontrol"]["game_round_current"], 2);
      continue;
    }
    EXPECT_EQ(j["gameplay"]["game_start"], 0);
    std::array<std::vector<Card>, 8> piles;
    for (const auto& c : j["gameplay"]["cards"]) {
      const Card card = create_card(c[0], c[1], c[2]);
      piles[card.card_position].push_back(card);
    }
    EXPECT_EQ(piles, deal->piles);
    EXPECT_EQ(j["gameplay"]["current_player"], deal->current_player);
  }
  return counts;
}

TEST(KillAndResume, AKillLosesAtMostTheMovementInFlight) {
  const KillCounts one = kill_and_restart(1, 20, false, true);
  // The kills fell at several moments of the match; after its only deal it is over.
  EXPECT_GT(one.resumed, 0);
  EXPECT_GT(one.menus, 0);
  EXPECT_EQ(one.next_deals, 0);
  std::printf("one deal: resumed %d times, the menu %d times\n", one.resumed, one.menus);

  // A match of three deals is never lost around the end of its first.
  const KillCounts three = kill_and_restart(3, 12, true);
  // Which moments the kills hit depends on the machine's load, so the resumes at the next deal
  // are reported, not required: a close on the score board is tested frame-exactly in
  // match_resume_test. A fast run may even see the match end (the autoplayer's presses in the
  // tiny window can reach the in-game menu and leave it): then the menu is right.
  EXPECT_EQ(three.lost, 0);
  std::printf("three deals: resumed %d times, %d of them at the next deal; the menu %d times\n",
              three.resumed, three.next_deals, three.menus);
}

}  // namespace
}  // namespace pesten
