// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/simulate.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/game.h"
#include "frame/frame.h"
#include "help/help.h"
#include "match/gamecontrol.h"
#include "match/score_board.h"
#include "match/scoring.h"
#include "match/start_match.h"
#include "menu/menu.h"
#include "platform/fireworks.h"
#include "platform/headless/frame_audio.h"
#include "platform/headless/headless_runtime.h"
#include "platform/headless/recording_draw.h"
#include "platform/text_dialog.h"
#include "run/autoplay.h"
#include "run/invariants.h"
#include "run/json_text.h"
#include "run/perf_report.h"
#include "table/gameplay.h"
#include "table/rules.h"
#include "table/savegame.h"
#include "table/table_pile.h"
#include "table/table_timing.h"
#include "values/match_limits.h"
#include "window/settings.h"

namespace pesten {
namespace {

// A deal that goes on this long has stopped making progress.
constexpr long kLivelockFrames = 200000;
// The menu's walk to the next match takes a few hundred frames; far more means it is stuck.
constexpr long kMenuFrames = 2000;
// Broken invariants described on stderr; the rest are only counted.
constexpr long kDescribed = 5;
// Without --match the custom matches go through every seat count and every deal count.
constexpr long kPlayerCounts = kCustomPlayersMax - kCustomPlayersMin + 1;
constexpr long kRoundCounts = kCustomRoundsMax - kCustomRoundsMin + 1;

// A data folder of the simulator's own, so that the player's game.ini is never touched.
struct DataDir {
  std::string path;
  bool owned = false;
  explicit DataDir(const std::string& given) : path(given) {
    if (!path.empty()) {
      std::filesystem::create_directories(path);
      return;
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "pesten-sim-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path = tmpl, owned = true;
  }
  ~DataDir() {
    std::error_code ec;
    if (owned) std::filesystem::remove_all(path, ec);
  }
};

// What the statistics read off the table before and after a frame.
struct TableView {
  const Gameplay* table = nullptr;
  bool dealing = false;
  int ended = 0;
  int hands = 0, stack = 0, size = 0, grab = 0;
  int take_sounds = 0, shuffles = 0, refusals = 0;
  int current = 0;
  double turn_time = 0;
};

// Seats a table can have, for the per-seat figures.
constexpr int kSeats = kCustomPlayersMax;

struct Statistics {
  long matches = 0, deals = 0, frames = 0, cards_laid = 0, cards_drawn = 0, penalty_cards = 0,
       extra_decks = 0, recycles = 0, max_deal_frames = 0, seat1_wins = 0, violations = 0;
  long seat1_losses = 0, undecided = 0, saves = 0;
  // Deals won, points left at the deal's end and deals played, by seat (index 0 is seat 1).
  std::array<long, kSeats> seat_wins{}, seat_points{}, seat_deals{};
  long deal_frames = 0;  // frames of all ended deals together
  // Milliseconds of seat 1's level's choices, of the frames in which a computer seat chose,
  // and of every frame of a computer seat's turn, in which its level thinks; kept only with
  // --perf.
  std::vector<float> seat1_ms, computer_ms, computer_turn_ms;
};

class Simulation {
 public:
  Simulation(const Options& o, const std::string& dir)
      : o_(o),
        runtime_(o.width, o.height, o.platform, dir),
        audio_(runtime_),
        random_(o.seed),
        fireworks_(random_),
        g_(runtime_, draw_, audio_, random_, dialog_, fireworks_) {
    draw_.recording = false;
    // Thousands of deals, each saved after every card: keep game.ini in memory, read once
    // so that the settings of --data-dir (the house rules) are played.
    g_.ini.open();
    g_.ini.set_memory_only(true);
    kind_ = o.match.value_or(MatchKind::quick);
    players_ = o.players;
    rounds_ = o.rounds;
    g_.after_save = [this](const Game& g) { check_save(g); };
    // The command line's level and rules go into the settings, as game.ini would give them.
    if (o.ai_level) write_setting_text(g_.ini, "ai_level", std::to_string(*o.ai_level));
    for (const auto& [key, value] : o.rules) write_setting_text(g_.ini, key, value);
    timed_ = !o.perf.empty();
  }

  Statistics run(long matches) {
    Startup startup;
    next_match();
    startup.match = kind_;
    startup.players = players_;
    startup.rounds = rounds_;
    autoplay_ = autoplay_for(startup);
    autoplay_.seat1_level = o_.seat1_level;
    init(g_, startup);
    begin_match();
    long menu_frames = 0;
    while (true) {
      if (!g_.gamecontrol) {
        if (match_running_) end_match();
        match_running_ = false;
        if (stats_.matches >= matches) break;
        // The next match is chosen at the menu, by the simulated person's presses.
        if (!g_.menu) open_main_menu(g_);
        if (menu_frames == 0) choose_next_match();
        if (++menu_frames > kMenuFrames) {
          violation("the menu started no match");
          g_.destroy(g_.menu);
          start_match(g_, kind_, players_, rounds_);
        }
      } else if (!match_running_) {
        menu_frames = 0;
        begin_match();
      }
      frame();
    }
    return stats_;
  }

 private:
  TableView view() const {
    TableView v;
    v.take_sounds = audio_.plays(SoundId::take_card_1) + audio_.plays(SoundId::take_card_2) +
                    audio_.plays(SoundId::take_card_3);
    v.shuffles = audio_.plays(SoundId::shuffle_deck);
    v.refusals = audio_.plays(SoundId::wrong);
    if (!g_.gameplay) return v;
    const Gameplay& t = *g_.gameplay;
    v.table = &t;
    v.dealing = t.game_start != 0;
    v.ended = t.end_game;
    v.size = static_cast<int>(t.cards.size());
    v.grab = t.grab_cards;
    v.current = t.current_player;
    v.turn_time = t.turn_time;
    for (const Card& c : t.cards) {
      if (c.card_position == kStack) ++v.stack;
      if (c.card_position >= hand_of(1)) ++v.hands;
    }
    return v;
  }

  void frame() {
    using Clock = std::chrono::steady_clock;
    g_.input.begin_frame();
    const auto chosen_at = timed_ ? Clock::now() : Clock::time_point{};
    autoplay(g_, autoplay_, g_.input);
    if (timed_ && autoplay_.seat1_level && g_.input.pressed && g_.gameplay && !g_.menu)
      stats_.seat1_ms.push_back(ms_since(chosen_at));
    const TableView before = view();
    const auto started = timed_ ? Clock::now() : Clock::time_point{};
    run_frame(g_, false);
    if (timed_) {
      const TableView now = view();
      if (before.table && now.table == before.table && !before.dealing && before.current != 1)
        stats_.computer_turn_ms.push_back(ms_since(started));
      // A computer seat's wait starts again at 0 when it has chosen.
      if (now.table == before.table && before.current != 1 && before.turn_time > 0 &&
          now.turn_time == 0)
        stats_.computer_ms.push_back(ms_since(started));
    }
    ++stats_.frames;
    const TableView after = view();
    observe(before, after);
    problems_.clear();
    check_invariants(g_, problems_);
    if (after.refusals != before.refusals) problems_.push_back("seat 1 was refused a press");
    if (stall_frames_ > kLivelockFrames) {
      problems_.push_back("livelock: a deal ran past " + std::to_string(kLivelockFrames) +
                          " frames");
      abandon_match();
    }
    for (const std::string& p : problems_) violation(p);
  }

  // Reads the frame's moves off the change in the piles: every lay and every draw plays one
  // card sound, a lay moves a card from a hand to the stack, and a draw from the deck to one.
  void observe(const TableView& b, const TableView& a) {
    ++stall_frames_;
    if (!a.table) return;
    const bool same_deal = a.table == b.table && !(b.ended && !a.ended);
    if (!same_deal) {
      deal_frames_ = 0;
      stall_frames_ = 0;
      return;
    }
    ++deal_frames_;
    if (a.ended && !b.ended) {
      ++stats_.deals;
      stats_.max_deal_frames = std::max(stats_.max_deal_frames, deal_frames_);
      seat1_out_ = card_count(*a.table, hand_of(1)) == 0;
      count_seats(*a.table);
    }
    if (g_.score_board) {
      board_seen_ = true;
      board_win_ = board_win_ || g_.score_board->win;
      board_lose_ = board_lose_ || g_.score_board->lose;
    }
    if (b.dealing) return;
    const int sounds = a.take_sounds - b.take_sounds, gained = a.hands - b.hands;
    const int drawn = (sounds + gained) / 2, laid = (sounds - gained) / 2;
    const int extra = (a.size - b.size) / kDeckSize;
    stats_.cards_drawn += drawn;
    stats_.cards_laid += laid;
    stats_.extra_decks += extra;
    stats_.recycles += a.shuffles - b.shuffles - extra;
    // At most one card is laid in a frame, and it is the stack's top afterwards.
    const int added = laid ? card_penalty(stack_top(*a.table)) : 0;
    stats_.penalty_cards += added - (a.grab - b.grab);
  }

  void count_seats(const Gameplay& t) {
    stats_.deal_frames += deal_frames_;
    for (int seat = 1; seat <= t.player_count && seat <= kSeats; ++seat) {
      if (card_count(t, hand_of(seat)) == 0) ++stats_.seat_wins[seat - 1];
      stats_.seat_points[seat - 1] += get_cards_score(t, hand_of(seat));
      ++stats_.seat_deals[seat - 1];
    }
  }

  static float ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }

  void begin_match() {
    match_running_ = g_.gamecontrol != nullptr;
    board_seen_ = board_win_ = board_lose_ = seat1_out_ = false;
    stall_frames_ = 0;
  }

  // A match has ended when its controller is gone. Seat 1 has won it when its score board
  // says so; without a board, when it emptied its hand in the last deal.
  void end_match() {
    ++stats_.matches;
    if (board_seen_ ? board_win_ : seat1_out_)
      ++stats_.seat1_wins;
    else if (board_lose_)
      ++stats_.seat1_losses;
    else
      ++stats_.undecided;
  }

  // Without --match every kind is played in turn, the custom match through its seat and
  // deal counts.
  // Picks the next match and tells the simulated person which buttons lead to it.
  void choose_next_match() {
    next_match();
    autoplay_.match = kind_;
    autoplay_.players = players_;
    autoplay_.rounds = rounds_;
  }

  void next_match() {
    if (o_.match) return;
    static constexpr MatchKind kKinds[] = {MatchKind::quick, MatchKind::custom,
                                           MatchKind::elimination};
    kind_ = kKinds[match_number_ % 3];
    const long custom = match_number_ / 3;
    players_ = kCustomPlayersMin + static_cast<int>(custom % kPlayerCounts);
    rounds_ = kCustomRoundsMin + static_cast<int>(custom % kRoundCounts);
    ++match_number_;
  }

  // The text just saved must read back as the table's deal, or after its end as the match
  // going on. The simulator's store keeps game.ini in memory, as the stored texts of its keys.
  void check_save(const Game& g) {
    ++stats_.saves;
    const std::optional<SavedDeal> read = read_savegame(g.ini);
    if (!read)
      violation("a save does not read back");
    else if (read != savegame_of(g))
      violation("a save reads back as another deal");
  }

  void abandon_match() {
    g_.destroy_all_but_window();
    seat1_out_ = board_seen_ = false;
    // One stuck deal is one livelock, not one for every frame until the next match starts.
    stall_frames_ = 0;
  }

  void violation(const std::string& what) {
    if (++stats_.violations <= kDescribed)
      std::fprintf(stderr, "Cannot hold the rules at frame %ld: %s\n", stats_.frames, what.c_str());
  }

  const Options& o_;
  HeadlessRuntime runtime_;
  RecordingDraw draw_;
  FrameAudio audio_;
  Random random_;
  TextDialog dialog_;
  Fireworks fireworks_;
  Game g_;
  MatchKind kind_ = MatchKind::quick;
  int players_ = kCustomPlayersDefault, rounds_ = kCustomRoundsDefault;
  long match_number_ = 0;
  AutoplayState autoplay_;
  Statistics stats_;
  std::vector<std::string> problems_;
  long deal_frames_ = 0, stall_frames_ = 0;
  bool timed_ = false;
  bool match_running_ = false, board_seen_ = false, board_win_ = false, board_lose_ = false,
       seat1_out_ = false;
};

// --perf with --simulate: how long the choices took, so that the table never waits on one.
bool write_decision_times(const std::string& path, const Statistics& s) {
  nlohmann::ordered_json j;
  auto put = [&j](const char* name, const std::vector<float>& ms) {
    const Spread spread = spread_of(ms);
    j[name] = {{"count", ms.size()}, {"p50", spread.p50}, {"p99", spread.p99}, {"max", spread.max}};
  };
  put("seat1_decision_ms", s.seat1_ms);
  put("computer_decision_ms", s.computer_ms);
  put("computer_turn_frame_ms", s.computer_turn_ms);
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  const std::string text = j.dump() + "\n";
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int run_simulation(const Options& o) {
  const DataDir dir(o.data_dir);
  if (dir.path.empty()) {
    std::fprintf(stderr, "Cannot make a folder for the simulation's data\n");
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  Simulation sim(o, dir.path);
  const Statistics s = sim.run(o.simulate.value_or(1));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  nlohmann::ordered_json j;
  j["matches"] = s.matches;
  j["deals"] = s.deals;
  j["frames"] = s.frames;
  j["cards_laid"] = s.cards_laid;
  j["cards_drawn"] = s.cards_drawn;
  j["penalty_cards"] = s.penalty_cards;
  j["extra_decks"] = s.extra_decks;
  j["recycles"] = s.recycles;
  j["max_deal_frames"] = s.max_deal_frames;
  j["seat1_wins"] = s.seat1_wins;
  j["seat1_losses"] = s.seat1_losses;
  j["undecided"] = s.undecided;
  j["saves"] = s.saves;
  j["violations"] = s.violations;
  // Seat n's figures are entry n - 1; a seat that no deal had reads 0 points.
  j["seat_wins"] = s.seat_wins;
  auto& points = j["seat_points"] = nlohmann::ordered_json::array();
  for (int k = 0; k < kSeats; ++k)
    points.push_back(s.seat_deals[k] ? static_cast<double>(s.seat_points[k]) / s.seat_deals[k]
                                     : 0.0);
  j["deal_frames"] = s.deals ? static_cast<double>(s.deal_frames) / s.deals : 0.0;
  j["seconds"] = seconds;
  j["frames_per_second"] = seconds > 0 ? s.frames / seconds : 0.0;
  std::printf("%s\n", json_text(j).c_str());
  if (!o.perf.empty() && !write_decision_times(o.perf, s)) {
    std::fprintf(stderr, "Cannot write %s\n", o.perf.c_str());
    return 1;
  }
  return s.violations ? 1 : 0;
}

}  // namespace pesten
