#include "run/options.h"

#include <cstring>
#include <functional>
#include <map>

#include "core/text.h"
#include "run/run_limits.h"
#include "table/levels/level.h"
#include "values/house_rules.h"
#include "window/settings.h"

namespace pesten {
namespace {

bool parse_size(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  const std::optional<int> pw = parse_number<int>(std::string_view(s).substr(0, x));
  const std::optional<int> ph = parse_number<int>(std::string_view(s).substr(x + 1));
  if (!pw || !ph) return false;
  w = *pw;
  h = *ph;
  return w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

// A level by name or number: easy 0, normal 1, hard 2.
bool parse_level(const std::string& s, std::optional<int>& level) {
  static const char* const kNames[kLevelCount] = {"easy", "normal", "hard"};
  for (int n = 0; n < kLevelCount; ++n)
    if (s == kNames[n] || s == std::to_string(n)) {
      level = n;
      return true;
    }
  return false;
}

// KEY=VALUE pairs joined by ","; every key must be a house rule.
bool parse_rules(const std::string& s, Options& o, std::string& error) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = s.find(',', start);
    const std::string pair =
        s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) {
      error = "option '--rules' needs KEY=VALUE pairs joined by ',', not '" + pair + "'";
      return false;
    }
    const std::string key = pair.substr(0, eq);
    if (!is_rule_key(key)) {
      error = "option '--rules': '" + key + "' is no house rule";
      return false;
    }
    const std::string value = pair.substr(eq + 1);
    const std::optional<int> n = parse_number<int>(value);
    HouseRules probe;
    if (!n || !set_rule(probe, key, *n)) {
      error = "option '--rules': '" + value + "' is no value of " + key + " (0 to " +
              std::to_string(find_rule(key)->most) + ")";
      return false;
    }
    o.rules.emplace_back(key, value);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

}  // namespace

std::string usage() {
  return "usage: pesten [-h|--help] [-v|--version] [--data-dir DIR] [--size WxH]\n"
         "              [--platform desktop|android|phone|store|web] [--headless] [--frames N]\n"
         "              [--seed N] [--replay FILE] [--screenshot FILE] [--dump-state FILE]\n"
         "              [--match quick|custom|elimination] [--players P] [--rounds R]\n"
         "              [--deal N]\n"
         "              [--autoplay] [--simulate N [--ai LEVEL] [--seat1 LEVEL]\n"
         "              [--rules KEY=VALUE,...]] [--atlas FILE] [--perf FILE]\n";
}

std::string option_help() {
  return "\n"
         "  --data-dir DIR      where game.ini and screenshots live (default: the user's\n"
         "                      data folder, e.g. ~/.local/share/pesten)\n"
         "  --size WxH          window size in pixels at start (default 960x540)\n"
         "  --platform KIND     the platform the game behaves as (default desktop)\n"
         "  --headless          no window on screen and no sound device\n"
         "  --frames N          run N frames, then exit 0. Without it a window runs until it\n"
         "                      is closed; a headless run lasts until its replay's last event\n"
         "                      plus one frame, or 60 frames without a replay\n"
         "  --seed N            make every shuffle and choice reproducible\n"
         "  --replay FILE       scripted input, one 'FRAME EVENT ARGS' a line: move X Y,\n"
         "                      press X Y, release X Y, click X Y, key NAME, hold NAME COUNT,\n"
         "                      text STRING, cancel, resize W H, shot FILE\n"
         "  --screenshot FILE   a PNG of the last frame\n"
         "  --dump-state FILE   the live objects' fields as JSON after the last frame\n"
         "  --match KIND        start a quick, custom or elimination match at once\n"
         "  --players P         seats of a custom match, " +
         std::to_string(kCustomPlayersMin) + " to " + std::to_string(kCustomPlayersMax) +
         "\n"
         "  --rounds R          deals of a custom match, " +
         std::to_string(kCustomRoundsMin) + " to " + std::to_string(kCustomRoundsMax) +
         "\n"
         "  --deal N            start a quick match with deal N, the number on a score board\n"
         "  --autoplay          a simulated player plays seat 1\n"
         "  --simulate N        play N matches headless and print statistics\n"
         "  --ai LEVEL          with --simulate: the computer seats play easy, normal or hard\n"
         "                      (default: the settings' level, easy for a fresh game.ini)\n"
         "  --seat1 LEVEL       with --simulate: seat 1 plays as that level would, through\n"
         "                      the same presses (default: the autoplayer's own choice)\n"
         "  --rules K=V,...     with --simulate: house rules set before the first match\n"
         "  --atlas FILE        a PNG of the card atlas after the first frame\n"
         "  --perf FILE         frame timings as JSON after the last frame\n";
}

ParseResult parse_options(int argc, const char* const* argv) {
  ParseResult r;
  Options& o = r.options;
  bool players_given = false, rounds_given = false;
  std::string rules_error;
  using Handler = std::function<bool(const std::string&)>;
  // Options that take a value, with the check that the value must pass.
  const std::map<std::string, Handler> valued = {
      {"--data-dir",
       [&](const std::string& v) {
         o.data_dir = v;
         return !v.empty();
       }},
      {"--size", [&](const std::string& v) { return parse_size(v, o.width, o.height); }},
      {"--platform",
       [&](const std::string& v) {
         static const std::map<std::string, PlatformKind> kinds = {
             {"desktop", PlatformKind::desktop},
             {"android", PlatformKind::android},
             {"phone", PlatformKind::phone},
             {"store", PlatformKind::store},
             {"web", PlatformKind::web}};
         auto it = kinds.find(v);
         if (it == kinds.end()) return false;
         o.platform = it->second;
         return true;
       }},
      {"--frames",
       [&](const std::string& v) {
         const std::optional<long> n = parse_number<long>(v);
         if (!n || *n < 0 || *n > kLatestFrame) return false;
         o.frames = *n;
         return true;
       }},
      {"--seed",
       [&](const std::string& v) {
         const std::optional<std::uint64_t> n = parse_number<std::uint64_t>(v);
         if (!n) return false;
         o.seed = *n;
         return true;
       }},
      {"--replay",
       [&](const std::string& v) {
         o.replay = v;
         return !v.empty();
       }},
      {"--screenshot",
       [&](const std::string& v) {
         o.screenshot = v;
         return !v.empty();
       }},
      {"--dump-state",
       [&](const std::string& v) {
         o.dump_state = v;
         return !v.empty();
       }},
      {"--match",
       [&](const std::string& v) {
         o.match = match_kind_from_name(v);
         return o.match.has_value();
       }},
      {"--deal",
       [&](const std::string& v) {
         o.deal = parse_number<std::uint64_t>(v);
         return o.deal.has_value();
       }},
      {"--players",
       [&](const std::string& v) {
         players_given = true;
         const std::optional<int> n = parse_number<int>(v);
         if (!n || *n < kCustomPlayersMin || *n > kCustomPlayersMax) return false;
         o.players = *n;
         return true;
       }},
      {"--rounds",
       [&](const std::string& v) {
         rounds_given = true;
         const std::optional<int> n = parse_number<int>(v);
         if (!n || *n < kCustomRoundsMin || *n > kCustomRoundsMax) return false;
         o.rounds = *n;
         return true;
       }},
      {"--simulate",
       [&](const std::string& v) {
         const std::optional<long> n = parse_number<long>(v);
         if (!n || *n < 1) return false;
         o.simulate = *n;
         return true;
       }},
      {"--ai", [&](const std::string& v) { return parse_level(v, o.ai_level); }},
      {"--seat1", [&](const std::string& v) { return parse_level(v, o.seat1_level); }},
      {"--rules", [&](const std::string& v) { return parse_rules(v, o, rules_error); }},
      {"--atlas",
       [&](const std::string& v) {
         o.atlas = v;
         return !v.empty();
       }},
      {"--perf",
       [&](const std::string& v) {
         o.perf = v;
         return !v.empty();
       }},
  };
  const std::map<std::string, bool*> flags = {
      {"--help", &o.help},         {"-h", &o.help},
      {"--version", &o.version},   {"-v", &o.version},
      {"--headless", &o.headless}, {"--autoplay", &o.autoplay}};

  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool has_value = false;
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      has_value = true;
    }
    if (auto f = flags.find(arg); f != flags.end() && !has_value) {
      *f->second = true;
      continue;
    }
    auto h = valued.find(arg);
    if (h == valued.end()) {
      r.error = "unknown option '" + std::string(argv[i]) + "'";
      return r;
    }
    if (!has_value) {
      if (i + 1 >= argc) {
        r.error = "option '" + arg + "' needs a value";
        return r;
      }
      value = argv[++i];
    }
    if (!h->second(value)) {
      r.error =
          !rules_error.empty() ? rules_error : "bad value '" + value + "' for option '" + arg + "'";
      return r;
    }
  }
  if ((players_given || rounds_given) && o.match != MatchKind::custom) {
    r.error = std::string("option '") + (players_given ? "--players" : "--rounds") +
              "' needs --match custom";
    return r;
  }
  if (!o.simulate && (o.ai_level || o.seat1_level || !o.rules.empty())) {
    r.error = std::string("option '") +
              (o.ai_level      ? "--ai"
               : o.seat1_level ? "--seat1"
                               : "--rules") +
              "' needs --simulate";
    return r;
  }
  if (o.deal) {
    // A deal number names a quick game's deal.
    if (o.match && *o.match != MatchKind::quick) {
      r.error = "option '--deal' starts a quick match; it cannot go with --match";
      return r;
    }
    o.match = MatchKind::quick;
  }
  if (o.simulate) {
    o.headless = true;
    o.autoplay = true;
  }
  return r;
}

}  // namespace pesten
